#!/usr/bin/python3
# Writes the seed inputs of the fuzz targets into corpus/: small, made from nothing but
# this script (fonts need Debian's python3-fonttools). The seeds are kept in the repo;
# rerun this only to change them.
import json, os, sqlite3, struct, wave, zlib
from pathlib import Path

here = Path(__file__).resolve().parent / "corpus"


def put(target, name, data):
    folder = here / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode())


def remote_documents():
    put("remote_document", "groups", json.dumps({
        "VarovazuSettings_expPowers": "[1.5, 2, 2.5]", "VarovazuSettings_levelBounds": [3, 4],
        "LevelSettings_buildingOrder": "[\"House\", \"Windmill\"]", "LevelSettings_isSoundEnable": "True",
        "InterstitialSettings_frequencyThreshold": "30", "GameSettings_timeSlowValue": 0.25}))
    put("remote_document", "strings", '{"A_text": "\\"x\\"", "A_flag": "False", "A_list": "[\\"a\\", \\"b\\"]"}')
    put("remote_document", "nested", '{"A_n": {"a": [1, {"b": null}], "c": -1e308}}')


def stores():
    for name, rows in {"progress": [("levelIndex", "int", 4), ("point", "int", 1250), ("sound", "float", 1.0),
                                    ("glassesName", "string", "Round")],
                       "edge": [("levelIndex", "int", 2147483647), ("point", "int", -2147483648),
                                ("retryInt", "string", "7"), ("playerArrangement", "int", 0)]}.items():
        path = here / "store.tmp"
        path.unlink(missing_ok=True)
        db = sqlite3.connect(path)
        db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)")
        db.executemany("INSERT INTO prefs VALUES (?, ?, ?)", rows)
        db.commit()
        db.close()
        put("store", name, path.read_bytes())
        path.unlink()


def level_json():
    put("level_json", "building", json.dumps({"materialHolderInfo": "Levels/Palettes/Brick Palette", "brickSize": 0.4,
                                              "textureMap": "Levels/Textures/Castle", "pixelStep": 6,
                                              "materialCheatBound": 0.15}))
    put("level_json", "odd", '{"brickSize": "big", "pixelStep": 2147483648, "textureMap": "../../etc/passwd", "x": 1}')


def png(width, height, rows, colour_type=6, depth=8):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def pictures():
    put("png", "rgba", png(4, 3, [bytes([200, 30, 30, 255, 0, 0, 0, 0] * 2)] * 3))
    put("png", "grey", png(5, 2, [bytes([10, 90, 170, 250, 255])] * 2, colour_type=0))
    put("png", "rgb16", png(2, 2, [bytes(12)] * 2, colour_type=2, depth=16))


def fonts():
    from fontTools.fontBuilder import FontBuilder
    from fontTools.pens.ttGlyphPen import TTGlyphPen

    def box(x0, y0, x1, y1, curve=False):
        pen = TTGlyphPen(None)
        pen.moveTo((x0, y0))
        if curve:
            pen.qCurveTo((x0, y1), (x1, y1))
        else:
            pen.lineTo((x0, y1))
            pen.lineTo((x1, y1))
        pen.lineTo((x1, y0))
        pen.closePath()
        return pen.glyph()

    order = [".notdef", "space", "A", "g", "dollar", "one"]
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({0x20: "space", 0x41: "A", 0x67: "g", 0x24: "dollar", 0x31: "one"})
    empty = TTGlyphPen(None).glyph()
    fb.setupGlyf({".notdef": box(50, 0, 450, 700), "space": empty, "A": box(20, 0, 600, 700, True),
                  "g": box(40, -200, 500, 500), "dollar": box(60, -100, 540, 800, True), "one": box(100, 0, 400, 700)})
    fb.setupHorizontalMetrics({g: (600, 20) for g in order})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": "Fuzz Seed", "styleName": "Regular"})
    fb.setupOS2()
    fb.setupPost()
    from fontTools.ttLib.tables._k_e_r_n import KernTable_format_0
    from fontTools.ttLib import newTable
    kern = newTable("kern")
    sub = KernTable_format_0()
    sub.version, sub.coverage, sub.format, sub.kernTable = 0, 1, 0, {("A", "g"): -40, ("one", "one"): 30}
    kern.version, kern.kernTables = 0, [sub]
    fb.font["kern"] = kern
    path = here / "font.tmp"
    fb.save(path)
    put("font", "kerned", path.read_bytes())
    path.unlink()


def sounds():
    for name, (channels, width, rate) in {"mono16": (1, 2, 22050), "stereo8": (2, 1, 11025)}.items():
        path = here / "sound.tmp"
        with wave.open(str(path), "wb") as w:
            w.setnchannels(channels)
            w.setsampwidth(width)
            w.setframerate(rate)
            w.writeframes(bytes(range(64)) * channels * width)
        put("wav", name, path.read_bytes())
        path.unlink()


if __name__ == "__main__":
    remote_documents()
    stores()
    level_json()
    pictures()
    fonts()
    sounds()
