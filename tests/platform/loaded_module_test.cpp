// A module's slot: a missing module file is tried once and its reason kept;
// an installed module is answered without loading anything.
#include "platform/loaded_module.h"

#include <gtest/gtest.h>

namespace hlxk::platform {
namespace {

struct TDummyModule {
  int answer = 42;
};

TEST(ModuleSlot, AMissingModuleIsTriedOnceAndSaysWhyAnInstalledOneIsAnswered) {
  TModuleSlot<TDummyModule> slot;
  EXPECT_FALSE(slot.Settled());
  QString why;
  EXPECT_EQ(slot.Get("libhlxk_no_such_module.so", nullptr, &why), nullptr);
  EXPECT_TRUE(slot.Settled());
  EXPECT_TRUE(why.contains(QStringLiteral("libhlxk_no_such_module.so: no such file"))) << why.toStdString();
  EXPECT_TRUE(why.contains(QStringLiteral("the program carries no libhlxk_no_such_module.so"))) << why.toStdString();
  QString again;
  EXPECT_EQ(slot.Get("libhlxk_no_such_module.so", nullptr, &again), nullptr);
  EXPECT_EQ(again, why);

  TDummyModule module;
  slot.Install(&module);
  EXPECT_EQ(slot.Get("libhlxk_no_such_module.so"), &module);
  TModuleSlot<TDummyModule> installed;
  installed.Install(&module);
  EXPECT_TRUE(installed.Settled());
  EXPECT_EQ(installed.Get("libhlxk_no_such_module.so"), &module);
}

}  // namespace
}  // namespace hlxk::platform
