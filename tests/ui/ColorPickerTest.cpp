#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "framework/Drawing.h"
#include "platform/ResourceIds.h"
#include "support/WindowTest.h"
#include "ui/picker/ColorPickerDlg.h"

namespace {

TEST(PickerColor, ConvertsInEverySixthOfTheWheel) {
    const struct {
        COLORREF color;
        PickerHsv hsv;
        COLORREF back;
    } cases[] = {
        {RGB(0, 0, 0), {0, 0, 0}, RGB(0, 0, 0)},
        {RGB(90, 90, 90), {0, 0, 90}, RGB(90, 90, 90)},
        {RGB(255, 0, 0), {0, 255, 255}, RGB(255, 0, 0)},
        {RGB(200, 50, 0), {15, 255, 200}, RGB(200, 50, 0)},
        {RGB(50, 200, 0), {105, 255, 200}, RGB(50, 200, 0)},
        {RGB(0, 200, 50), {135, 255, 200}, RGB(0, 200, 50)},
        {RGB(0, 128, 255), {209, 255, 255}, RGB(0, 131, 255)},
        {RGB(50, 0, 200), {255, 255, 200}, RGB(50, 0, 200)},
        {RGB(200, 100, 125), {345, 127, 200}, RGB(200, 100, 125)},
    };
    for (const auto& [color, hsv, back] : cases) {
        EXPECT_EQ(RgbToHsv(PickerRgb::From(color)), hsv) << std::hex << color;
        EXPECT_EQ(HsvToRgb(hsv).ToColorRef(), back) << std::hex << color;
    }
}

class COwner : public CTestFrame {
public:
    std::vector<std::pair<EPickerEvent, COLORREF>> m_heard;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_PICKERNOTIFY)
            m_heard.emplace_back(static_cast<EPickerEvent>(wParam), static_cast<COLORREF>(lParam));
        return CTestFrame::WindowProc(message, wParam, lParam);
    }
};

class ColorPicker : public WindowTest {
protected:
    void Open(COLORREF color) {
        SetCursorPos(0, 0);
        m_picker.SetColor(color);
        m_picker.m_pOwner = &m_owner;
        ASSERT_TRUE(m_picker.Create(IDD_COLOR_PICKER, m_owner.Handle()));
        m_picker.Show();
        PumpMessages();
    }

    int Field(UINT edit) const { return std::stoi(m_picker.GetItemText(edit)); }
    PickerHsv ShownHsv() const {
        return {Field(IDC_PICKER_HUE), Field(IDC_PICKER_SATURATION), Field(IDC_PICKER_VALUE)};
    }

    void Mouse(UINT message, POINT at) const { m_picker.Send(message, 0, MAKELPARAM(at.x, at.y)); }
    void Drag(POINT from, POINT to) const {
        Mouse(WM_LBUTTONDOWN, from);
        Mouse(WM_MOUSEMOVE, to);
        Mouse(WM_LBUTTONUP, to);
    }
    POINT FromCentre(LONG x, LONG y) const {
        const POINT centre = m_picker.Wheel().WheelPoint({});
        return {centre.x + x, centre.y + y};
    }
    void DragMarker(EColorAxis axis, POINT by) const {
        const POINT from = m_picker.Cube().PointOnAxis(axis, PickerRgb::From(m_picker.GetColor()));
        Drag(from, {from.x + by.x, from.y + by.y});
    }
    COLORREF Swatch(UINT id) const {
        const RECT rect = m_picker.ItemRect(id);
        return CaptureWindow(m_picker.Handle()).At(rect.left + 5, rect.top + 5);
    }

    CLanguageModuleScope m_language;
    COwner m_owner;
    CColorPickerDlg m_picker;
};

TEST_F(ColorPicker, TheFieldsAreLinkedAndClamped) {
    Open(RGB(0, 128, 255));
    EXPECT_EQ(ShownHsv(), (PickerHsv{209, 255, 255}));
    m_picker.SetItemText(IDC_PICKER_VALUE, L"254");
    m_picker.SetItemText(IDC_PICKER_VALUE, L"255");
    EXPECT_EQ(m_picker.GetColor(), RGB(0, 131, 255));
    EXPECT_EQ(Field(IDC_PICKER_GREEN), 131);

    for (const auto& [typed, shown] : {std::pair{L"300", 255}, {L"300", 255}, {L"-5", 0}, {L"70", 70}, {L"red", 0}}) {
        m_picker.SetItemText(IDC_PICKER_RED, typed);
        EXPECT_EQ(Field(IDC_PICKER_RED), shown);
        EXPECT_EQ(m_picker.GetColor(), RGB(shown, 131, 255));
    }
    m_picker.SendToItem(IDC_PICKER_HUE_SPIN, UDM_SETPOS32, 0, 360);
    EXPECT_EQ(Field(IDC_PICKER_HUE), 359);
}

TEST_F(ColorPicker, TheWheelAndTheStripFollowThePointer) {
    Open(RGB(255, 0, 0));
    Drag(FromCentre(0, 101), FromCentre(0, 50));
    EXPECT_EQ(m_picker.GetColor(), RGB(255, 0, 0)) << "pressed beside the wheel";
    Drag(FromCentre(5, 5), FromCentre(0, -50));
    EXPECT_EQ(ShownHsv(), (PickerHsv{90, 127, 255}));
    Drag(FromCentre(5, 5), FromCentre(0, 400));
    EXPECT_EQ(ShownHsv(), (PickerHsv{270, 255, 255}));
    Mouse(WM_MOUSEMOVE, FromCentre(0, 0));
    EXPECT_EQ(Field(IDC_PICKER_SATURATION), 255) << "the drag is over";

    const RECT strip = m_picker.Wheel().StripRect();
    EXPECT_EQ(CaptureWindow(m_picker.Handle()).At(strip.left + 5, strip.top + 100),
              HsvToRgb({270, 255, 126}).ToColorRef());
    for (const auto& [y, value] : {std::pair{strip.bottom + 50, 0}, {strip.bottom - 67, 85}, {strip.top - 50, 255}}) {
        Drag({strip.left, strip.top + 9}, {0, y});
        EXPECT_EQ(ShownHsv(), (PickerHsv{270, 255, value}));
    }
}

TEST_F(ColorPicker, EachAxisMarkerDragsItsChannel) {
    Open(RGB(128, 128, 128));
    DragMarker(EColorAxis::Red, {30, -200});
    EXPECT_EQ(m_picker.GetColor(), RGB(255, 128, 128));
    DragMarker(EColorAxis::Blue, {200, 0});
    EXPECT_EQ(m_picker.GetColor(), RGB(255, 128, 255));
    EXPECT_EQ(Field(IDC_PICKER_HUE), 300);
    DragMarker(EColorAxis::Green, {200, 0});
    EXPECT_EQ(m_picker.GetColor(), RGB(255, 55, 255)) << "the marker's 19 pixels below the origin remain";
    DragMarker(EColorAxis::Red, {0, 200});
    EXPECT_EQ(m_picker.GetColor(), RGB(0, 55, 255));
}

TEST_F(ColorPicker, MarkersLeaveNoTraceAndRepaintsLeakNothing) {
    Open(RGB(200, 100, 50));
    const auto diagrams = [this] {
        WindowPixels pixels = CaptureWindow(m_picker.Handle());
        pixels.colors.resize(pixels.size.cx * m_picker.ItemRect(IDC_PICKER_HUE).top); // the fields have a caret
        return pixels;
    };
    const auto show = [this](COLORREF color) {
        m_picker.SetColor(color);
        m_picker.Send(WM_SYSCOLORCHANGE);
        m_picker.Update();
    };
    const WindowPixels before = diagrams();
    // These put the markers at the diagrams' edges.
    const COLORREF extremes[] = {RGB(255, 0, 0), RGB(0, 255, 255), RGB(128, 255, 0), RGB(128, 0, 255), RGB(0, 0, 0)};
    EXPECT_EQ(GdiObjectsLeakedBy(50, [&](int round) { show(extremes[round % std::size(extremes)]); }), 0);
    EXPECT_FALSE(diagrams() == before);
    show(RGB(200, 100, 50));
    EXPECT_TRUE(diagrams() == before);
}

TEST_F(ColorPicker, SavingFillsTheSecondSwatchAndTheOwnerHearsOfEveryButton) {
    Open(RGB(1, 2, 3));
    m_picker.SetItemText(IDC_PICKER_RED, L"200");
    EXPECT_EQ(Swatch(IDC_PICKER_CURRENT_SWATCH), RGB(200, 2, 3));
    EXPECT_EQ(Swatch(IDC_PICKER_SAVED_SWATCH), RGB(1, 2, 3));
    m_picker.RouteCommand(IDC_PICKER_SAVE_COLOR);
    EXPECT_EQ(Swatch(IDC_PICKER_SAVED_SWATCH), RGB(200, 2, 3));

    m_picker.RouteCommand(IDCANCEL);
    m_picker.RouteCommand(IDOK);
    using enum EPickerEvent;
    const COLORREF color = RGB(200, 2, 3);
    EXPECT_EQ(m_owner.m_heard, (decltype(m_owner.m_heard){{ColorSaved, color}, {Cancelled, color}, {Accepted, color}}));
}

TEST(PickerDiagrams, TakeNoDragWithoutTheirPictures) {
    const RECT place = {0, 0, 300, 300};
    CHueWheel wheel;
    CColorCube cube;
    wheel.Place(place);
    cube.Place(place);
    EXPECT_FALSE(wheel.IsOnWheel(wheel.WheelPoint({})));
    EXPECT_EQ(wheel.TrackStrip({40, 40}, {1, 2, 3}), (PickerHsv{1, 2, 3}));
    EXPECT_FALSE(cube.MarkerAt(cube.PointOnAxis(EColorAxis::Red, {}), {}));
}

TEST(DIB, KeepsItsRowsBottomUpBehindItsColourTableAndDrawsThemUpright) {
    CDIB strip;
    ASSERT_TRUE(strip.Create(20, 200, 8));
    EXPECT_EQ(strip.Stride(), 20U);
    EXPECT_EQ(strip.ColorCount(), 256);
    EXPECT_EQ(strip.Row(0).data(), strip.Row(199).data() + 199 * 20) << "the top row comes last";

    for (int row = 0; row < strip.Height(); ++row)
        std::ranges::fill(strip.Row(row), static_cast<uint8_t>(row));
    const uint8_t triples[] = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    strip.SetPalette(triples);
    const CClientDC screen(nullptr);
    const CMemoryDC picture(screen, {20, 200});
    strip.Draw(picture, 0, 0, 20, 200);
    EXPECT_EQ(GetPixel(picture, 5, 0), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(picture, 5, 2), RGB(70, 80, 90));
    strip.Draw(picture, 0, 0, 20, 2, 0, 1);
    EXPECT_EQ(GetPixel(picture, 5, 0), RGB(40, 50, 60)) << "from the second row on";

    CDIB mono;
    ASSERT_TRUE(mono.Create(3, 1, 1));
    EXPECT_EQ(mono.Stride(), 4U);
    EXPECT_EQ(mono.ColorCount(), 2);

    CDIB colour;
    ASSERT_TRUE(colour.Create(3, 1, 24));
    EXPECT_EQ(colour.ColorCount(), 0);
    std::ranges::fill(colour.Row(0), 7);
    colour.SetPalette(triples);
    EXPECT_EQ(std::ranges::count(colour.Row(0), 7), 12);
}

// Every byte after the header holds its offset.
UniqueGlobal PackedBitmap(LONG width, LONG height, WORD bitCount, DWORD compression, size_t size) {
    std::vector<uint8_t> bytes(std::max(size, sizeof(BITMAPINFOHEADER)));
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i);
    const BITMAPINFOHEADER header = {sizeof header, width, height, 1, bitCount, compression, 0, 0, 0, 0, 0};
    std::memcpy(bytes.data(), &header, sizeof header);

    UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, size));
    std::memcpy(GlobalLock(memory.Get()), bytes.data(), size);
    GlobalUnlock(memory.Get());
    return memory;
}

TEST(DIB, CopiesAPackedBitmapOnlyWhenItsMemoryHoldsAllOfIt) {
    CDIB picture(PackedBitmap(3, 2, 1, BI_RGB, 56).Get());
    ASSERT_FALSE(picture.IsEmpty());
    EXPECT_EQ(picture.ColorCount(), 2);
    EXPECT_EQ(picture.Row(0)[0], 52);
    EXPECT_EQ(picture.Row(1)[0], 48);

    const struct {
        LONG width, height;
        WORD bitCount;
        DWORD compression;
        size_t size;
    } refused[] = {
        {3, 2, 1, BI_RGB, 55},    {3, 2, 1, BI_RGB, 20},           {3, -2, 1, BI_RGB, 999},
        {-3, 2, 8, BI_RGB, 9999}, {3, 2, 16, BI_RGB, 999},         {3, 2, 32, BI_RGB, 999},
        {3, 2, 8, BI_RLE8, 9999}, {65536, 65536, 8, BI_RGB, 9999}, {INT_MAX, INT_MAX, 24, BI_RGB, 999},
    };
    for (const auto& [width, height, bitCount, compression, size] : refused) {
        const UniqueGlobal memory = PackedBitmap(width, height, bitCount, compression, size);
        EXPECT_FALSE(picture.CreateFromGlobal(memory.Get())) << width << " x " << height << " in " << size;
        EXPECT_TRUE(picture.IsEmpty());
        EXPECT_EQ(GlobalFlags(memory.Get()) & GMEM_LOCKCOUNT, 0U);
    }
}

// A packed bitmap with a header of `headerSize` bytes, `colors` table entries and rows of a pattern,
// in a block that is `missing` bytes short. Each entry and each pixel is a colour of its own.
struct PackedPicture {
    static constexpr LONG kWidth = 5;
    static constexpr LONG kHeight = 3;

    PackedPicture(DWORD headerSize, WORD bitCount, DWORD clrUsed, size_t missing = 0)
        : header{sizeof header, kWidth, kHeight, 1, bitCount, BI_RGB, 0, 0, 0, clrUsed, 0},
          colors(clrUsed != 0    ? clrUsed
                 : bitCount <= 8 ? 1U << bitCount
                                 : 0),
          stride((kWidth * bitCount + 31) / 32 * 4) {
        for (size_t i = 0; i < colors.size(); ++i)
            colors[i] = {static_cast<BYTE>(i ^ 0x5A), static_cast<BYTE>(255 - i), static_cast<BYTE>(i), 0};
        rows.resize(stride * kHeight);
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i] = static_cast<uint8_t>(colors.empty() ? 37 * i + 11 : (7 * i + 3) % colors.size());

        std::vector<uint8_t> bytes(headerSize);
        header.biSize = headerSize;
        std::memcpy(bytes.data(), &header, sizeof header);
        const auto* table = reinterpret_cast<const uint8_t*>(colors.data());
        bytes.insert(bytes.end(), table, table + colors.size() * sizeof(RGBQUAD));
        bytes.insert(bytes.end(), rows.begin(), rows.end());
        bytes.resize(bytes.size() - missing);
        memory = UniqueGlobal(GlobalAlloc(GMEM_MOVEABLE, bytes.size()));
        std::memcpy(GlobalLock(memory.Get()), bytes.data(), bytes.size());
        GlobalUnlock(memory.Get());
    }

    // Only 8 and 24 bits.
    COLORREF ColorAt(int x, int y) const {
        const uint8_t* pixel = &rows[(kHeight - 1 - y) * stride + x * header.biBitCount / 8];
        if (header.biBitCount == 24)
            return RGB(pixel[2], pixel[1], pixel[0]);
        const RGBQUAD& entry = colors.at(*pixel);
        return RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
    }

    BITMAPINFOHEADER header;
    std::vector<RGBQUAD> colors;
    size_t stride;
    std::vector<uint8_t> rows;
    UniqueGlobal memory;
};

struct PackedCase {
    const char* name;
    DWORD headerSize;
    WORD bitCount;
    DWORD clrUsed;
};

TEST(DIB, FindsThePixelsOfAPackedBitmapBehindItsHeaderAndTheColoursItHas) {
    const PackedCase cases[] = {
        {"info header, full table", sizeof(BITMAPINFOHEADER), 8, 0},
        {"info header, all 256 named", sizeof(BITMAPINFOHEADER), 8, 256},
        {"info header, 16 colours", sizeof(BITMAPINFOHEADER), 8, 16},
        {"version 4 header, full table", sizeof(BITMAPV4HEADER), 8, 0},
        {"version 5 header, full table", sizeof(BITMAPV5HEADER), 8, 0},
        {"version 5 header, 16 colours", sizeof(BITMAPV5HEADER), 8, 16},
        {"version 4 header, 3 colours", sizeof(BITMAPV4HEADER), 8, 3},
        {"info header, 24 bits", sizeof(BITMAPINFOHEADER), 24, 0},
        {"version 5 header, 24 bits", sizeof(BITMAPV5HEADER), 24, 0},
        {"info header, 24 bits and 2 colours to skip", sizeof(BITMAPINFOHEADER), 24, 2},
        {"version 5 header, 24 bits and 3 colours to skip", sizeof(BITMAPV5HEADER), 24, 3},
    };
    const CClientDC screen(nullptr);
    const CMemoryDC drawn(screen, {PackedPicture::kWidth, PackedPicture::kHeight});
    for (const auto& [name, headerSize, bitCount, clrUsed] : cases) {
        SCOPED_TRACE(name);
        const PackedPicture packed(headerSize, bitCount, clrUsed);
        CDIB picture;
        if (!picture.CreateFromGlobal(packed.memory.Get())) {
            ADD_FAILURE() << "refused";
            continue;
        }
        EXPECT_EQ(GlobalFlags(packed.memory.Get()) & GMEM_LOCKCOUNT, 0U);
        EXPECT_EQ(picture.ColorCount(), bitCount == 8 ? 256 : 0);
        for (int y = 0; y < PackedPicture::kHeight; ++y) {
            const size_t start = (PackedPicture::kHeight - 1 - y) * packed.stride;
            EXPECT_TRUE(std::ranges::equal(picture.Row(y), std::span(packed.rows).subspan(start, packed.stride)))
                << "row " << y;
        }
        picture.Draw(drawn, 0, 0, PackedPicture::kWidth, PackedPicture::kHeight);
        for (int y = 0; y < PackedPicture::kHeight; ++y) {
            for (int x = 0; x < PackedPicture::kWidth; ++x)
                EXPECT_EQ(GetPixel(drawn, x, y), packed.ColorAt(x, y)) << x << ", " << y;
        }
        if (bitCount == 8 && clrUsed != 0 && clrUsed < 256) {
            picture.Row(0)[0] = static_cast<uint8_t>(clrUsed);
            picture.Draw(drawn, 0, 0, PackedPicture::kWidth, PackedPicture::kHeight);
            EXPECT_EQ(GetPixel(drawn, 0, 0), RGB(0, 0, 0)) << "an entry the bitmap did not have";
        }

        const PackedPicture short1(headerSize, bitCount, clrUsed, 1);
        EXPECT_FALSE(picture.CreateFromGlobal(short1.memory.Get())) << "a byte short";
        EXPECT_TRUE(picture.IsEmpty());
        EXPECT_EQ(GlobalFlags(short1.memory.Get()) & GMEM_LOCKCOUNT, 0U);
    }
}

TEST(DIB, RefusesAHeaderOrColourTableItCannotRead) {
    const PackedCase refused[] = {
        {"a header shorter than the info header", sizeof(BITMAPCOREHEADER), 8, 0},
        {"more colours than 8 bits have", sizeof(BITMAPINFOHEADER), 8, 257},
        {"more colours than 4 bits have", sizeof(BITMAPV4HEADER), 4, 17},
    };
    for (const auto& [name, headerSize, bitCount, clrUsed] : refused) {
        // Room for whatever the header could ask for.
        const PackedPicture packed(std::max<DWORD>(headerSize, sizeof(BITMAPINFOHEADER)), bitCount, clrUsed);
        if (headerSize < sizeof(BITMAPINFOHEADER)) {
            auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(packed.memory.Get()));
            header->biSize = headerSize;
            GlobalUnlock(packed.memory.Get());
        }
        CDIB picture;
        EXPECT_FALSE(picture.CreateFromGlobal(packed.memory.Get())) << name;
        EXPECT_TRUE(picture.IsEmpty()) << name;
    }
}

} // namespace
