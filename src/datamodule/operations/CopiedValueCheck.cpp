/*
 * Checks a copied byte string against the field's declared size, then, when a showable set is
 * given, byte by byte against it, returning the first problem found.
 */
#include "datamodule/operations/CopiedValueCheck.h"

#include "tableengine/FieldDef.h"

namespace dm::ops {

std::optional<CopiedValueProblem> checkCopiedText(const Field& field, const QByteArray& value,
                                                  const std::optional<std::bitset<256>>& showable)
{
    if (value.size() > field.def().size)
        return CopiedValueProblem::TooLong;
    if (showable)
        for (const char c : value)
            if (!showable->test(quint8(c)))
                return CopiedValueProblem::Unshowable;
    return std::nullopt;
}

} // namespace dm::ops
