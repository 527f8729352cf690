// Level 6's restart takes the story extras out of the inventory and leaves
// the others.
#include "engine/extras.h"
#include "level6_fixture.h"

namespace level6test {
namespace {

TEST_F(Level6Test, RestartDropsTheStoryExtrasOnly) {
  LoadLevel6();
  InitLevel6();
  for (int kind : {15, 16, 17, 8, 23, 28, 31}) StoreExtra(kind);
  RestartLevel6(0, 0);
  for (int kind : {15, 16, 17, 8, 23}) EXPECT_EQ(ExtraNotCarried(kind), 1) << kind;
  for (int kind : {28, 31}) EXPECT_EQ(ExtraNotCarried(kind), 0) << kind;
}

}  // namespace
}  // namespace level6test
