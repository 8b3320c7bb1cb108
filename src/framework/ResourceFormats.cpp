#include "framework/ResourceFormats.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr WORD kOrdinalMark = 0xFFFF;

// Reads 16-bit words, and zeros once they have run out.
class CWordReader {
public:
    explicit CWordReader(ResourceBytes bytes)
        : m_words(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / 2) {}

    bool HasOverrun() const { return m_next > m_words.size(); }

    WORD Read() { return m_next++ < m_words.size() ? m_words[m_next - 1] : 0; }
    void Skip(size_t count) { m_next += count; }
    void AlignToDword() { Skip(m_next % 2); }

    std::wstring_view ReadCountedText() {
        const size_t length = Read();
        Skip(length);
        return HasOverrun() ? std::wstring_view() : m_words.substr(m_next - length, length);
    }

    void SkipText() {
        while (Read() != 0) {
        }
    }

    void SkipTextOrOrdinal() {
        if (const WORD first = Read(); first == kOrdinalMark)
            Skip(1);
        else if (first != 0)
            SkipText();
    }

private:
    std::wstring_view m_words;
    size_t m_next = 0;
};

// The fixed parts of a dialog template, in words.
struct DialogLayout {
    size_t beforeStyle;
    size_t beforeCount; // after the style's low word
    size_t font;
    size_t control;
};

constexpr DialogLayout kPlainDialog = {.beforeStyle = 0, .beforeCount = 3, .font = 1, .control = 9};
constexpr DialogLayout kExtendedDialog = {.beforeStyle = 6, .beforeCount = 1, .font = 3, .control = 12};
constexpr uint8_t kExtendedSignature[] = {1, 0, 0xFF, 0xFF};
constexpr size_t kRectangleWords = 4;

} // namespace

std::wstring_view StringOfBlock(ResourceBytes block, unsigned index) {
    CWordReader reader(block);
    for (; index > 0; --index)
        reader.ReadCountedText();
    return reader.ReadCountedText();
}

bool IsWholeDialog(ResourceBytes dialog) {
    const bool extended = dialog.size() >= sizeof kExtendedSignature &&
                          std::memcmp(dialog.data(), kExtendedSignature, sizeof kExtendedSignature) == 0;
    const DialogLayout& layout = extended ? kExtendedDialog : kPlainDialog;
    CWordReader reader(dialog);
    reader.Skip(layout.beforeStyle);
    const bool hasFont = (reader.Read() & DS_SETFONT) != 0;
    reader.Skip(layout.beforeCount);
    const int controls = reader.Read();
    reader.Skip(kRectangleWords);
    reader.SkipTextOrOrdinal(); // menu
    reader.SkipTextOrOrdinal(); // class
    reader.SkipText();          // title
    if (hasFont) {
        reader.Skip(layout.font);
        reader.SkipText();
    }
    for (int i = 0; i < controls; ++i) {
        reader.AlignToDword();
        reader.Skip(layout.control);
        reader.SkipTextOrOrdinal();           // class
        reader.SkipTextOrOrdinal();           // text
        reader.Skip((reader.Read() + 1) / 2); // creation data, counted in bytes
    }
    return !reader.HasOverrun();
}

bool IsWholeBitmap(ResourceBytes bitmap) {
    BITMAPINFOHEADER header;
    if (bitmap.size() < sizeof header)
        return false;
    std::memcpy(&header, bitmap.data(), sizeof header);
    if (header.biSize < sizeof header || header.biCompression != BI_RGB || header.biBitCount > 32 || header.biWidth < 1)
        return false;

    const uint64_t fullTable = header.biBitCount <= 8 ? uint64_t{1} << header.biBitCount : 0;
    const uint64_t colors = header.biClrUsed != 0 ? header.biClrUsed : fullTable;
    const uint64_t pixelsAt = header.biSize + colors * sizeof(RGBQUAD);
    const uint64_t rowBytes = (static_cast<uint64_t>(header.biWidth) * header.biBitCount + 31) / 32 * 4;
    const uint64_t rows = std::abs(int64_t{header.biHeight});
    return rowBytes > 0 && pixelsAt <= bitmap.size() && rows <= (bitmap.size() - pixelsAt) / rowBytes;
}
