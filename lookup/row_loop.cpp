#include "lookup/row_loop.h"

#include "lookup/skip_on_failure.h"

namespace lookup {

void ForEachRow(db::Recordset& cursor, const std::function<void()>& pass) {
    if (TestOr(false, [&] { return cursor.isEof(); })) {
        return;
    }
    do {
        pass();
        RunStep([&] { cursor.moveNext(); });
    } while (!TestOr(true, [&] { return cursor.isEof(); }));
}

}  // namespace lookup
