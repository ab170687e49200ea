#include "lookup/row_loop.h"

#include "lookup/skip_on_failure.h"

namespace lookup {

void ForEachRow(db::Recordset& cursor, const std::function<void()>& pass) {
    if (KnownTrue([&] { return cursor.isEof(); })) {
        return;
    }
    do {
        pass();
        RunStep([&] { cursor.moveNext(); });
    } while (!TrueOrUnknown([&] { return cursor.isEof(); }));
}

}  // namespace lookup
