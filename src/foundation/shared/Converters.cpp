/*
 * Converts each incoming value and hands the result to listeners through an event.
 */
#include "foundation/shared/Converters.h"

void ConvertRange::ConvertToZeroToOne(float value) {
    convertedZeroToOne.Invoke(Convert(value, minValue, maxValue, 0, 1));
}

void ConvertRange::ConvertToMyRange(float value) {
    convertedToMyRange.Invoke(ConvertToMyRangeReturn(value));
}

void ConvertStringToBool::ConvertToBool(const QString& text) {
    // Any other text, such as "1", raises false rather than nothing.
    onConvertedStringToBool.Invoke(text == "true" || text == "TRUE" || text == "True");
}

void ConvertStringToInt::ConvertToInt(const QString& text) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // The flag tells a real "0" from a failed parse, for which toInt also returns 0.
    if (isNumber) onConvertedStringToInt.Invoke(number);
}
