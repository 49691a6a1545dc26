#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (tests/fuzz/corpus/<target>/) from the
test fixtures, data/ and small hand-made inputs. Run from the repository root with the
built tools in BIN (default build-test/bin) for the archive seeds; files are rewritten."""
import os, struct, subprocess, sys, tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CORPUS = os.path.join(ROOT, 'tests', 'fuzz', 'corpus')
BIN = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build-test', 'bin')
SEP = b'\n--8<--\n'

def put(target, name, data):
    d = os.path.join(CORPUS, target)
    os.makedirs(d, exist_ok=True)
    if isinstance(data, str):
        data = data.encode('cp1252')
    with open(os.path.join(d, name), 'wb') as f:
        f.write(data)

def read(path):
    with open(os.path.join(ROOT, path), 'rb') as f:
        return f.read()

FENS = [
    'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1',
    'r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1',
    '8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1',
    'r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1',
    'rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8',
    'rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3',
    '8/8/8/8/8/8/6k1/4K2R w K - 99 16000',
    '7k/5Q2/6K1/8/8/8/8/8 b - - 0 40',
]

def board_bytes(fen):
    placement = fen.split()[0]
    cells = {}
    for r, row in enumerate(placement.split('/')):
        rank, f = 8 - r, 1
        for c in row:
            if c.isdigit():
                f += int(c)
                continue
            t = 'kqrbnp'.index(c.lower()) + 1
            cells[(f, rank)] = 0x40 | ((1 if c.islower() else 0) << 3) | t
            f += 1
    return bytes(cells.get((f, r), 0) for f in range(1, 9) for r in range(1, 9))

def engine_seeds():
    for i, fen in enumerate(FENS):
        side = 1 if fen.split()[1] == 'b' else 0
        tail = bytes([3, 3, 0, 0, 0, side, i * 2])
        put('engine_position', 'fen%d' % i, board_bytes(fen) + tail)
    put('engine_position', 'empty', b'')
    put('engine_position', 'badtype', bytes([0x47]) * 64 + bytes(7))

def book_seeds():
    src = read('engine/opening_book_data.cpp') if os.path.exists(os.path.join(ROOT, 'engine/opening_book_data.cpp')) else b''
    put('opening_book', 'small', bytes([0, 0xFF, 0x01, 0x42, 0x83, 0x3F, 0x05, 0x86]))
    put('opening_book', 'deep', bytes([5, 0xFF, 0x4C, 0x4C, 0x4C, 0x4C, 0x8C]))
    put('opening_book', 'separator', bytes([0, 0xFF, 0x3F, 0x3F, 0xBF]))
    put('opening_book', 'truncated', bytes([1, 0xFF, 0x40]))
    nums = []
    src = src[src.find(b'{') + 1:]
    for tok in src.replace(b',', b' ').replace(b'}', b' ').split():
        try:
            nums.append(int(tok, 0) & 0xFF)
        except ValueError:
            pass
    if nums:
        while nums and nums[-1] == 0:
            nums.pop()
        put('opening_book', 'shipped', bytes([0]) + bytes(nums))
        put('opening_book', 'shipped_cut', bytes([6]) + bytes(nums[:300]))

OWN = [
    '[Vardel Game]\r\nEvent: Club match\r\nWhite: A. Player\r\nBlack: B. Player\r\nWhiteTime: 0.01\r\nRotated: No\r\n'
    '[Moves]\r\n1.   e2-e4    e7-e5\r\n2.   Ng1-f3   Nb8-c6\r\nCOMMENT A comment\r\n   continued\r\n3.   Bf1-b5   a7-a6\r\n[EndGame]\r\n',
    '[Vardel Game]\r\n[Board]\r\nFirstMove: 30\r\nPlayer: Black\r\nCastling: BK BQ\r\nEnPassant: e3\r\nFiftyMove: 3\r\n'
    'WK e1\r\nWP e4\r\nBK e8\r\nBR h8\r\nBR a8\r\n[Moves]\r\n30...         Ke8-g8\r\n[EndGame]\r\n',
    '[Vardel Game]\r\n[Settings]\r\nSearchDepth: 3\r\nEdgeSize: 12\r\nLanguage: English\r\n[Moves]\r\n[DEMO]\r\n1.   e4 e5\r\n[EndGame]\r\n',
    'WHITE TO PLAY\r\nWK E1\r\nBK E8\r\nWQ D1\r\n',
]

def game_file_seeds():
    for i, text in enumerate(OWN):
        put('game_file', 'own%d' % i, bytes([i]) + text.encode())
    put('game_file', 'pgn', bytes([1]) + PGN[0].encode())
    put('game_file', 'fen', bytes([2]) + FENS[1].encode())
    put('game_file', 'binary', bytes([5]) + binary_game(0))
    put('game_file', 'bom', bytes([0]) + b'\xef\xbb\xbf' + OWN[0].encode())
    # Byte 8 names a settings file; 9 a library, whose game n is chosen by 9 + 10 n.
    put('game_file', 'settings', bytes([8]) + b'[Settings]\r\nSquareSize=48\r\n[Board]\r\nMoveDelay=10\r\n')
    put('game_file', 'library', bytes([19]) + PGN[1].encode())

PGN = [
    '[Event "Casual"]\r\n[Site "Here"]\r\n[Date "2024.01.02"]\r\n[Round "1"]\r\n[White "A"]\r\n[Black "B"]\r\n[Result "1-0"]\r\n\r\n'
    '1. e4 e5 2. Nf3 {develops} Nc6 (2... d6 3. d4) 3. Bb5 $1 a6 ; rest\r\n4. Ba4 Nf6 5. O-O Be7 1-0\r\n',
    '[Event "Two"]\r\n[White "X"]\r\n\r\n1. d4 d5 2. c4 *\r\n\r\n[Event "Set up"]\r\n[SetUp "1"]\r\n'
    '[FEN "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"]\r\n\r\n1. O-O-O O-O 2. dxe6 1/2-1/2\r\n',
    '% escape line\r\n[Event "Esc"]\r\n{ a comment\r\nover lines }\r\n1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0\r\n',
    '[Event "Promo"]\r\n[FEN "8/2P3k1/8/8/8/8/1p4K1/8 w - - 0 60"]\r\n\r\n60. c8=Q b1=N+ 61. Qc7+ *\r\n',
]

def opening_pgns():
    out = []
    for name in ('a.tsv', 'c.tsv'):
        path = os.path.join(ROOT, 'tools', 'openings', name)
        if not os.path.exists(path):
            continue
        with open(path, encoding='utf-8') as f:
            rows = [l.rstrip('\n').split('\t') for l in f][1:]
        for eco, title, moves in rows[10:13]:
            out.append('[Event "%s"]\r\n[ECO "%s"]\r\n\r\n%s *\r\n' % (title, eco, moves))
    return out

def pgn_seeds():
    texts = PGN + opening_pgns()
    for i, text in enumerate(texts):
        for t in ('pgn_list', 'pgn_tags', 'pgn_moves'):
            put(t, 'pgn%d' % i, text)

def fen_seeds():
    for i, fen in enumerate(FENS):
        put('fen', 'fen%d' % i, fen)
    put('fen', 'short', 'rnbqkbnr/pppppppp/8')
    put('fen', 'bignumber', '4k3/8/8/8/8/8/8/4K3 b - - 40000 99999')
    epd = [
        'r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - hmvc 4; fmvn 4; c0 "Two knights"; eco "C55"; v0 "Italian"; Event',
        'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - c0 "semi;colon"; fmvn 17000;',
        '8/8/8/8/8/8/6k1/4K2R w K - bm Rh2+; id "mate";',
    ]
    put('epd', 'lines', '\r\n'.join(epd) + '\r\n')
    for i, line in enumerate(epd):
        put('epd', 'line%d' % i, line)

def binary_game(kind):
    if kind == 0:
        head = b'Kestrovalinder Chess saved game'.ljust(42, b'\0')
        rec = lambda p, ff, fr, tf, tr: bytes([p, ff, fr, tf, tr]).ljust(12, b'\0')
    else:
        head = b'Tolvane!'.ljust(145, b'\0')
        rec = lambda p, ff, fr, tf, tr: bytes([p, ff, fr, tf, tr]).ljust(13, b'\0')
    moves = [(6, 5, 2, 5, 4), (6, 5, 7, 5, 5), (5, 7, 1, 6, 3), (5, 2, 8, 3, 6), (4, 6, 1, 2, 5)]
    return head + b''.join(rec(*m) for m in moves)

def old_format_seeds():
    put('binary_game', 'kind0', b'\0' + binary_game(0))
    put('binary_game', 'kind1', b'\1' + binary_game(1))
    put('binary_game', 'partial', b'\0' + binary_game(0)[:-5])
    put('binary_game', 'badrecord', b'\0' + binary_game(0)[:42] + bytes([9, 9, 9, 9, 9]).ljust(12, b'\0'))
    put('position_text', 'white', 'WHITE TO PLAY\r\nWK E1\r\nWQ D1\r\nWP E2\r\nBK E8\r\nBP D7\r\n')
    put('position_text', 'black', 'BLACK TO PLAY\nWK G1\nWR F1\nBK G8\nBQ H4\nXX Z9\n')

def settings_block_seeds():
    put('game_settings', 'block', 'SearchDepth: 4\r\nRotated: Yes\r\nShowLabels: No\r\nEdgeSize: 14\r\nSquareSize: 40\r\n'
        'WhiteColor: $00FFFFFF\r\nBlackColor: $00000000\r\nLanguage: English\r\nFigureFont: Chess Alpha\r\n'
        'KingChar: K\r\nMinsPerGame: 5\r\nTimeLimitType: 2\r\nAudioType: 1\r\nVersion: 3\r\n')
    put('game_settings', 'bad', 'SquareSize: 0\r\nEdgeSize: -5\r\nLanguage: ..\\..\\evil\r\nSearchDepth: 999999\r\n')

def move_parser_seeds():
    for i, moves in enumerate(['e4 e5 Nf3', 'e2-e4 e7-e5', 'O-O-O O-O', 'exf6 Kf7', 'axb8=Q', 'P-K4 P-K4 N-KB3',
                               'Nxe5 Bxa6', 'b1=N', 'Qxe7+ Kxe7', '0-0 0-0']):
        put('move_parser', 'm%d' % i, bytes([i % 5 | (0x40 if 'P-' in moves else 0)]) + moves.encode())

def settings_seeds():
    lng = read('data/English.lng')
    put('profile', 'english_head', lng[:3000])
    put('profile', 'winini', '[windows]\r\nload=\r\nrun=\r\n[Extensions]\r\nvrd=C:\\VRD\\VRD16.EXE ^.vrd\r\n'
        '[fonts]\r\nArial (TrueType)=ARIAL.FOT\r\n; comment\r\n[Extensions]\r\nsecond=1\r\n')
    put('profile', 'odd', '  [ Spaced ]  \nkey = value \n=novalue\nnokey\n[Empty]\n[Unclosed\nk=v\r\n[A]\rk=cr\r')
    put('settings_file', 'settings', '[Settings]\r\nVersion=3\r\nSearchDepth=5\r\nSquareSize=48\r\nEdgeSize=16\r\n'
        'Language=English\r\n[Options]\r\nShowTips=1\r\n[Board]\r\nWhiteColor=16777215\r\n[Text]\r\nTextType=1\r\n'
        'KingChar=R\r\n[Print]\r\n[Tips]\r\nTipNumber=3\r\n[FontChars]\r\n[Window]\r\nLeft=10\r\n[Games]\r\nGame1=C:\\A.PGN\r\n')
    put('settings_file', 'huge', '[Settings]\r\nSquareSize=2147483647\r\nEdgeSize=-2147483648\r\nSearchDepth=-1\r\n')
    put('language_file', 'english', lng)
    text = lng.decode('cp1252')
    objects = text[text.find('[Objects]'):]
    put('language_file', 'objects', objects[:4000])
    put('language_file', 'messages', text[text.find('[Messages]'):][:4000])
    for i, t in enumerate(['&New Game|Ctrl+N', 'Shift+Ctrl+Del', 'Alt+F4', 'F12', 'F13', 'a|b|c|d', '|', 'Ctrl+Alt+PgDn']):
        put('form_text', 's%d' % i, t)
    for i, (kinds, t) in enumerate([(b'\x01\x00', 'File %s not found.'), (b'\x02\x01\x00', '%d of %s'),
                                    (b'\x01\x02', '%8.3f%%'), (b'\x03\x00\x01\x02', '%1:s %0:-10d %2:n'),
                                    (b'\x00', 'no directives'), (b'\x01\x01', '%x %u %.255e %300d')]):
        put('template_format', 't%d' % i, kinds + t.encode())

SCRIPT_CALLS = ('TITLE Called\r\nCALL PART1.SET\r\nIF 1\r\nCALL PART2.SET\r\nENDIF\r\n', 'HEADER One\r\nCALL PART1.SET\r\nCALL PART1.SET\r\n',
                'INSTALL P.EXE\r\nCALL PART1.SET\r\n')

def installer_seeds():
    put('install_script', 'product', read('tests/installer/core/fixtures/PRODUCT.SET'))
    put('install_script', 'dist', read('tools/dist/INSTAL16.SET.in'))
    put('install_script', 'calls', SEP.join(s.encode() for s in SCRIPT_CALLS))
    put('install_script', 'scrambled', b'MSG plain\r\n\x15\r\n' + 'TITLE x'.encode() + b'\r\n')
    for i, c in enumerate(['1 OR 0 AND 0', '(!1 OR !2) AND (!12)', 'NOT (1 AND 0)', '~WINVER >= 3.1', '$10', 'ELSE 0',
                           '"abc" == "ABC"']):
        put('conditions', 'c%d' % i, c + '\r\nC:\\VARDEL\r\n@:\\*\r\n~INST~NAME.INI\r\n~MAIN\\~PROG ~WINDIR ~SYSDIR ~#\r\n')
    for i, l in enumerate(['015AC3963C TITLE x\r\nHEADER y\r\n', 'zzzzzzzzzz\x15\r\n\x00\x0a\x0d\x1a\xff\r\n', '\x15\r\n']):
        put('descramble', 'd%d' % i, l.encode('latin-1'))
    log = ['DIR C:\\PROG', 'FILE C:\\PROG\\PROG.EXE', 'RESTORE C:\\PROG\\README.TXT', 'PATH C:\\PROG', 'AUTO C:\\PROG\\VDRV.COM',
           'CONF DEVICE=C:\\PROG\\VDRV.SYS', 'INI C:\\WINDOWS\\WIN.INI,Extensions,vrd=', 'INI C:\\PROG\\PROG.INI,Options,Key=Old',
           'INIDEL SYSTEM.INI,386Enh,device=C:\\PROG\\VDRV.386', 'FONT A.FOT', 'GROUP Vardel', 'ITEM Vardel Chess']
    put('uninstall_log', 'full', '\r\n'.join(log) + '\r\n')
    put('uninstall_log', 'escape', 'FILE C:\\..\\..\\..\\outside\\notes.txt\r\nDIR C:\\..\\..\r\nRESTORE ..\\x\r\n')
    put('dos_config', 'edit', b'@ECHO OFF\r\nPATH C:\\DOS;C:\\WINDOWS\r\nSET PATH=%PATH%;C:\\X\r\nWIN\r\n' + SEP +
        b'FILES=20\r\nBUFFERS=10\r\nDEVICE=HIMEM.SYS\r\n' + SEP + b'PC:\\PROG\r\nAC:\\PROG\\VDRV.COM\r\nCDEVICE=C:\\PROG\\VDRV.SYS\r\nF40\r\nB30\r\n')
    put('dos_config', 'empty', SEP + SEP + b'PC:\\PROG\r\n')

def archive_seeds():
    tmp = tempfile.mkdtemp()
    files = []
    for name, data in (('README.TXT', b'Hello, archive. ' * 20), ('DATA.BIN', bytes(range(256)) * 3), ('EMPTY.DAT', b'')):
        p = os.path.join(tmp, name)
        with open(p, 'wb') as f:
            f.write(data)
        files.append(p)
    orvpack = os.path.join(BIN, 'orvpack')
    if os.path.exists(orvpack):
        orv = os.path.join(tmp, 'A.ORV')
        subprocess.run([orvpack, orv] + files, check=True)
        data = open(orv, 'rb').read()
        put('orv_archive', 'three', b'\0' + data)
        put('orv_archive', 'append', b'\5' + data)
        put('orv_archive', 'cut', b'\0' + data[:len(data) // 2])
        put('lzh_decoder', 'stream', struct.pack('<H', 320) + data[4 + 12 + 4 + 4 + 4:])
        szdd = os.path.join(tmp, 'README.TX_')
        subprocess.run([orvpack, '-c', files[0], szdd], check=True)
        sz = open(szdd, 'rb').read()
        put('szdd', 'readme', sz)
        put('szdd', 'cut', sz[:20])
    put('lzh_decoder', 'zeros', b'\x00\x10' + bytes(64))
    put('szdd', 'plain', b'not compressed at all')

def ttf(name_records, bad_offset=False):
    strings = b''
    recs = []
    for platform, nameid, text in name_records:
        raw = text.encode('utf-16-be')
        recs.append((platform, 1, 0x409, nameid, len(raw), len(strings)))
        strings += raw
    name = struct.pack('>HHH', 0, len(recs), 6 + 12 * len(recs))
    name += b''.join(struct.pack('>HHHHHH', *r) for r in recs) + strings
    offset = 12 + 16
    table = struct.pack('>4sIII', b'name', 0, 0xFFFFFF if bad_offset else offset, len(name))
    return struct.pack('>IHHHH', 0x00010000, 1, 16, 0, 0) + table + name

def font_seeds():
    put('truetype_name', 'full', ttf([(1, 4, 'Mac Name'), (3, 1, 'Family'), (3, 4, 'Vardel Sans Bold')]))
    put('truetype_name', 'none', ttf([(3, 1, 'Family only')]))
    put('truetype_name', 'badoffset', ttf([(3, 4, 'X')], bad_offset=True))

def eco_seeds():
    eco = read('data/eco.dat').split(b'\n')
    put('eco_table', 'shipped_head', b'\n'.join(eco[:80]) + b'\n')
    put('eco_table', 'shipped_sorted', b'\r\n'.join(sorted(eco[200:260])) + b'\r\n' + SEP + b'2!0se\x08!')
    put('eco_table', 'odd', 'e2e4,C20,King\'s Pawn\r\nE2E4 E7E5,C20,Upper case keys\r\ne2,X,short key\r\n,A00,no key\r\n'
        'g1f3\r\n\r\n   \r\ne2e4 e7e5 g1f3 b8c6 f1b5,C60,Ruy Lopez, Spanish, with commas\r\ne2e4 c7c5,B20,  Sicilian\r\n'
        + SEP.decode() + '1112ruy\x08\x08!')
    put('eco_table', 'moves', 'e2e4 e7e5 e1e2,C20,Bongcloud\ne2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1g1,C55,Castles\n'
        'e2e4 d7d5 e4d5 d8d5 b1c3 d5a5 d2d4 c7c6 g1f3 c8f5,B01,Scandinavian\nb2b4 e7e5 b4b5 a7a5 b5a6,A00,en passant\n'
        + SEP.decode() + '2!')

def command_line_seeds():
    put('game_command_line', 'switches', '/B40\n/T5\nC:\\GAMES\\A.PGN\n-s\nc\n/V12\n/home/u/x.pgn\n-T\n/B2147483648\n-b-5\n')
    put('game_command_line', 'variation', '/V3\n/B28')
    put('game_command_line', 'saver', '/s')
    put('game_command_line', 'setup', '/c\n/V0')
    put('game_command_line', 'files', 'game.vrd\n-\nx\nA\np\n\nC:\\MY GAMES\\LONG NAME.PGN')
    win = '[windows]\r\nload=\r\n[Extensions]\r\nvrd=C:\\VRD\\VRD16.EXE ^.vrd\r\n'
    put('launcher_command_line', 'saver', win + SEP.decode() + '/s')
    put('launcher_command_line', 'two', win + SEP.decode() + '/c\n/p 1234\n\t\n')
    put('launcher_command_line', 'long', win + SEP.decode() + '/s\n' + 'X' * 300 + '\n/c')
    put('launcher_command_line', 'noassoc', '[windows]\r\n' + SEP.decode() + '/s')
    put('launcher_command_line', 'quoted', '[Extensions]\r\nvrd="C:\\MY GAMES\\VRD16.EXE" ^.vrd\r\nvrd=second\r\n'
        + SEP.decode() + '"/s"')

def wave(chunks):
    body = b'WAVE' + b''.join(c for c in chunks)
    return b'RIFF' + struct.pack('<I', len(body)) + body

def chunk(cid, data, size=None):
    return cid + struct.pack('<I', len(data) if size is None else size) + data + (b'\0' if len(data) & 1 else b'')

def wave_seeds():
    for name in ('click.wav', 'place.wav'):
        put('wave_file', name[:-4], read('data/' + name))
    fmt = chunk(b'fmt ', struct.pack('<HHIIHH', 1, 1, 22050, 44100, 2, 16))
    put('wave_file', 'list_first', wave([chunk(b'LIST', b'INFOIART\x03\0\0\0abc'), fmt, chunk(b'data', bytes(4410))]))
    put('wave_file', 'data_first', wave([chunk(b'data', bytes(100)), fmt]))
    put('wave_file', 'zero_rate', wave([chunk(b'fmt ', struct.pack('<HHIIHH', 1, 1, 22050, 0, 2, 16)), chunk(b'data', bytes(8))]))
    put('wave_file', 'huge_data', wave([fmt, chunk(b'data', bytes(16), size=0xFFFFFFFF)]))
    put('wave_file', 'short_fmt', wave([chunk(b'fmt ', bytes(10)), chunk(b'data', bytes(8))]))
    put('wave_file', 'cut', wave([fmt, chunk(b'data', bytes(64))])[:30])

for fn in (engine_seeds, book_seeds, game_file_seeds, pgn_seeds, fen_seeds, old_format_seeds, settings_block_seeds,
           move_parser_seeds, settings_seeds, installer_seeds, archive_seeds, font_seeds):
    fn()
for fn in (eco_seeds, command_line_seeds, wave_seeds):
    fn()
