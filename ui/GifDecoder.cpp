// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "GifDecoder.h"

#include <array>
#include <cstdint>

namespace GifDecoder {

namespace {

constexpr int kMaxCodes = 4096;
constexpr int kMaxCodeBits = 12;

class Reader
{
public:
    explicit Reader(const QByteArray &file)
        : m_data(reinterpret_cast<const uchar *>(file.constData())),
          m_size(file.size())
    {
    }

    bool has(qsizetype count) const { return m_at + count <= m_size; }
    uchar byte() { return has(1) ? m_data[m_at++] : (m_failed = true, 0); }
    int word()
    {
        const int low = byte();
        return low | (byte() << 8);
    }
    void skip(qsizetype count)
    {
        m_at += count;
        m_failed = m_failed || m_at > m_size;
    }
    // The data sub-blocks that follow, joined; empty on a truncated file.
    QByteArray blocks()
    {
        QByteArray joined;
        for (int length = byte(); length > 0 && !m_failed; length = byte()) {
            if (!has(length)) {
                m_failed = true;
                break;
            }
            joined.append(reinterpret_cast<const char *>(m_data + m_at), length);
            m_at += length;
        }
        return m_failed ? QByteArray() : joined;
    }
    bool failed() const { return m_failed; }

private:
    const uchar *m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_at = 0;
    bool m_failed = false;
};

// The colour table that follows, as opaque colours; unused entries stay black.
void readPalette(Reader &reader, int flags, std::array<QRgb, 256> &palette, int &entries)
{
    entries = 2 << (flags & 7);
    for (int index = 0; index < entries; ++index) {
        const int red = reader.byte();
        const int green = reader.byte();
        const int blue = reader.byte();
        palette[static_cast<std::size_t>(index)] = qRgb(red, green, blue);
    }
}

// Decodes the LZW stream straight into colours; false unless it fills `total` pixels exactly
// with colours of the palette's `entries`. The table keeps each string's last colour, so no
// pass from indices to colours is needed.
bool unpack(const QByteArray &stream, int minimumBits, const std::array<QRgb, 256> &palette,
            int entries, QRgb *pixels, std::size_t total)
{
    // Only entries below `next` are ever read, and each is written before it is counted.
    std::array<std::uint16_t, kMaxCodes> prefix;
    std::array<QRgb, kMaxCodes> suffix;
    std::array<std::uint16_t, kMaxCodes> length;
    const int clear = 1 << minimumBits;
    const int end = clear + 1;
    for (int code = 0; code < clear; ++code) {
        suffix[static_cast<std::size_t>(code)] = palette[static_cast<std::size_t>(code & 0xFF)];
        length[static_cast<std::size_t>(code)] = 1;
    }
    int bits = minimumBits + 1;
    int next = clear + 2;
    int previous = -1;
    std::uint32_t held = 0;
    int heldBits = 0;
    const auto *input = reinterpret_cast<const uchar *>(stream.constData());
    const qsizetype inputSize = stream.size();
    qsizetype in = 0;
    std::size_t out = 0;

    for (;;) {
        while (heldBits < bits && in < inputSize) {
            held |= std::uint32_t{input[in++]} << heldBits;
            heldBits += 8;
        }
        if (heldBits < bits)
            break;
        const int code = static_cast<int>(held & ((1U << bits) - 1));
        held >>= bits;
        heldBits -= bits;
        if (code == clear) {
            bits = minimumBits + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end)
            break;
        // Every colour written comes from a code below `clear` sent on its own, checked here.
        if (code < clear && code >= entries)
            return false;
        if (previous < 0) {
            if (code >= clear || out >= total)
                return false;
            pixels[out++] = suffix[static_cast<std::size_t>(code)];
            previous = code;
            continue;
        }
        // A code one past the table is the previous string and its own first colour.
        const bool known = code < next;
        if (!known && code != next)
            return false;
        const int source = known ? code : previous;
        const std::size_t written = length[static_cast<std::size_t>(source)];
        const std::size_t size = written + (known ? 0U : 1U);
        if (out + size > total)
            return false;
        int walk = source;
        for (QRgb *at = pixels + out + written; at-- != pixels + out;) {
            *at = suffix[static_cast<std::size_t>(walk)];
            walk = prefix[static_cast<std::size_t>(walk)];
        }
        const QRgb first = pixels[out];
        if (!known)
            pixels[out + size - 1] = first;
        if (next < kMaxCodes) {
            prefix[static_cast<std::size_t>(next)] = static_cast<std::uint16_t>(previous);
            suffix[static_cast<std::size_t>(next)] = first;
            length[static_cast<std::size_t>(next)]
                = static_cast<std::uint16_t>(length[static_cast<std::size_t>(previous)] + 1);
            ++next;
            if (next == (1 << bits) && bits < kMaxCodeBits)
                ++bits;
        }
        out += size;
        previous = code;
    }
    return out == total;
}

} // namespace

QImage decode(const QByteArray &file)
{
    Reader reader(file);
    if (!file.startsWith("GIF87a") && !file.startsWith("GIF89a"))
        return {};
    reader.skip(6);
    const int width = reader.word();
    const int height = reader.word();
    const int flags = reader.byte();
    reader.skip(2);
    std::array<QRgb, 256> palette;
    palette.fill(qRgb(0, 0, 0));
    int entries = 0;
    if (flags & 0x80)
        readPalette(reader, flags, palette, entries);

    while (!reader.failed()) {
        const int block = reader.byte();
        if (block == 0x21) {
            const int label = reader.byte();
            reader.blocks();
            // A graphic control block may make the picture see-through: Qt's to draw.
            if (label == 0xF9)
                return {};
            continue;
        }
        if (block != 0x2C)
            return {};
        const int left = reader.word();
        const int top = reader.word();
        const int imageWidth = reader.word();
        const int imageHeight = reader.word();
        const int imageFlags = reader.byte();
        // Interlaced rows and pictures smaller than the screen are Qt's to place.
        if (left != 0 || top != 0 || imageWidth != width || imageHeight != height || width <= 0
            || height <= 0 || (imageFlags & 0x40) != 0)
            return {};
        if (imageFlags & 0x80)
            readPalette(reader, imageFlags, palette, entries);
        const int minimumBits = reader.byte();
        const QByteArray stream = reader.blocks();
        if (reader.failed() || minimumBits < 2 || minimumBits > 8 || entries == 0)
            return {};
        QImage image(width, height, QImage::Format_RGB32);
        // Rows of 32-bit pixels follow one another with no padding.
        if (image.isNull() || image.bytesPerLine() != width * 4)
            return {};
        if (!unpack(stream, minimumBits, palette, entries, reinterpret_cast<QRgb *>(image.bits()),
                    static_cast<std::size_t>(width) * static_cast<std::size_t>(height)))
            return {};
        return image;
    }
    return {};
}

} // namespace GifDecoder
