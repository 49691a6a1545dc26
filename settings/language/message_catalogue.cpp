#include "settings/language/message_catalogue.h"

#include <vector>

namespace settings {
namespace {

struct Range {
    std::uint16_t first;
    std::uint16_t last;
    std::string_view args;
};

// Box messages take one text, possibly empty.
constexpr Range kRanges[] = {
    {1001, 1009, "s"}, {1011, 1022, "s"}, {1024, 1025, "s"}, {1027, 1027, "s"},
    {1031, 1035, "-"}, {1041, 1043, "-"}, {1045, 1045, "-"}, {1051, 1054, "-"}, {1061, 1061, "s"},
    {1071, 1073, "s"},                   // PGN games: a chess variant, an unclosed comment or variation
    {2001, 2009, "-"},                   // colour and piece names
    {2011, 2013, "-"}, {2014, 2014, "s"}, // move remarks; promotion takes the piece name
    {2015, 2017, "-"},                   // hint suffixes
    {2021, 2022, "-"},                   // comment box caption, variation caption suffix
    {2031, 2031, ""},                    // check
    {2032, 2033, "s"},                   // mate: winner; stalemate: side to move
    {2034, 2034, "ss"},                  // resignation: resigning side, winner
    {2035, 2038, ""},                    // fifty moves, repetition, material, agreed draw
    {2039, 2039, "d"},                   // mate announced in n moves
    {2041, 2044, "s"},                   // time results: the winner
    {2061, 2067, "-"}, {2071, 2075, "-"},
    {2076, 2076, "d"},                   // move number
    {2077, 2077, "s"},                   // side to move
    {2078, 2078, "sd"},                  // a game file's move: the move, its line
    {2081, 2084, "-"},
    {2091, 2092, "d"},                   // score, thousands of nodes
    {2093, 2094, "s"},                   // best line, FEN
    {2095, 2095, "-"},
    {2100, 2140, "-"},                   // advantage words
    {2201, 2202, "-"},
    {2203, 2203, "d"},                   // equal material
    {2204, 2204, "sdss"},                // side ahead, difference, other side, advantage word
    {2205, 2208, "sdsd"},                // mobility and square control: name, count, name, count
    {2209, 2209, ""},
    {2210, 2213, "s"},                   // centre, castling rights: colour name
    {2214, 2214, "ss"},                  // en passant: side to move, square
    {2301, 2309, "-"},                   // printed header labels
    {2401, 2408, "-"},                   // help window
};

std::vector<MessageSignature> BuildCatalogue() {
    std::vector<MessageSignature> all;
    for (const Range& r : kRanges)
        for (unsigned n = r.first; n <= r.last; ++n) all.push_back({static_cast<std::uint16_t>(n), r.args});
    return all;
}

}  // namespace

std::span<const MessageSignature> MessageCatalogue() {
    static const std::vector<MessageSignature> kAll = BuildCatalogue();
    return kAll;
}

const MessageSignature* FindMessageSignature(std::uint16_t number) {
    for (const MessageSignature& m : MessageCatalogue())
        if (m.number == number) return &m;
    return nullptr;
}

}  // namespace settings
