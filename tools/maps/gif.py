"""A plain GIF89a writer: one frame, not interlaced, a 256-colour global palette, and no
extension block but one comment with the picture's sources, so that no pixel can be
transparent."""
import struct


def _lzw(pixels, min_code_size=8):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out = bytearray()
    bit_buffer, bit_count = 0, 0

    def emit(code, width):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += width
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    width = min_code_size + 1
    table = {}
    next_code = end + 1
    emit(clear, width)
    prefix = pixels[0]
    for p in pixels[1:]:
        key = (prefix << 8) | p
        code = table.get(key)
        if code is not None:
            prefix = code
            continue
        emit(prefix, width)
        if next_code < 4096:
            table[key] = next_code
            if next_code == (1 << width) and width < 12:
                width += 1
            next_code += 1
        else:
            # The code table is full: start afresh rather than keep stale codes.
            emit(clear, width)
            table.clear()
            width = min_code_size + 1
            next_code = end + 1
        prefix = p
    emit(prefix, width)
    emit(end, width)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def write(path, width, height, indices, palette, comment=None):
    """indices: bytes of width*height palette indices, row by row from the top;
    palette: exactly 256 (r, g, b) tuples; comment: plain ASCII text."""
    if len(palette) != 256:
        raise ValueError("the global palette must hold 256 colours")
    if len(indices) != width * height:
        raise ValueError("pixel count does not match the size")
    data = bytearray(b"GIF89a")
    # Global colour table present, 8 bits of colour resolution, 2^(7+1) entries.
    data += struct.pack("<HHBBB", width, height, 0xF7, 0, 0)
    for r, g, b in palette:
        data += bytes((r, g, b))
    if comment:
        text = comment.encode("ascii")
        data += b"\x21\xfe"
        for i in range(0, len(text), 255):
            chunk = text[i:i + 255]
            data.append(len(chunk))
            data += chunk
        data.append(0)
    data += struct.pack("<BHHHHB", 0x2C, 0, 0, width, height, 0)  # no local table, not interlaced
    data.append(8)
    stream = _lzw(indices)
    for i in range(0, len(stream), 255):
        chunk = stream[i:i + 255]
        data.append(len(chunk))
        data += chunk
    data.append(0)
    data.append(0x3B)
    with open(path, "wb") as f:
        f.write(data)
