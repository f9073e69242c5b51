// The table of record classes that the shared record tests (RecordShape.h) run over: one line per
// class, in alphabetical order. A class whose Save or validations differ specialises
// RecordShapeOptions just above its line.
#include "RecordShape.h"
#include "records/AdminLogin.h"
#include "records/GenericType.h"

namespace recordtest {

INSTANTIATE_TYPED_TEST_SUITE_P(AdminLogin, RecordShape, AdminLogin);
INSTANTIATE_TYPED_TEST_SUITE_P(GenericType, RecordShape, GenericType);

}  // namespace recordtest
