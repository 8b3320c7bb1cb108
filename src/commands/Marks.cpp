#include "commands/Marks.h"

#include <cstring>

#include "core/image/RowLock.h"

namespace {

enum class ERowOutside { Fails, IsSkipped };

void BakeList(CBandedImage& marks, const MarkPointList* points, EMarkValue value, ERowOutside rowOutside) {
    if (!points)
        return;
    for (const MarkPoint& point : *points) {
        if (point.IsInside(marks.Width(), marks.Height()))
            *CRowLock(marks, point.y, point.x, 1).Data() = MarkByte(value);
        else if (rowOutside == ERowOutside::Fails && !point.IsSeparator() && (point.y < 0 || point.y >= marks.Height()))
            throw CErrorResult(ECoreError::BadArgument);
    }
}

void Bake(CBandedImage& marks, const MarkPointList* background, const MarkPointList* foreground,
          ERowOutside rowOutside) {
    BakeList(marks, background, EMarkValue::Background, rowOutside);
    BakeList(marks, foreground, EMarkValue::Foreground, rowOutside);
}

} // namespace

CBandedImage MakeMarkImage(int width, int height) {
    CBandedImage marks;
    marks.MakeGrey8(width, height);
    for (int y = 0; y < height; ++y)
        std::memset(marks.Row(y), MarkByte(EMarkValue::Unknown), width);
    return marks;
}

void BakeMarks(CBandedImage& marks, const MarkPointList* background, const MarkPointList* foreground) {
    Bake(marks, background, foreground, ERowOutside::Fails);
}

void BakeMarksInside(CBandedImage& marks, const MarkPointList* background, const MarkPointList* foreground) {
    Bake(marks, background, foreground, ERowOutside::IsSkipped);
}
