// Materials: shared by reference, copied on demand, and read from JSON assets with
// broken members logged and skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/resources.h"
#include "tests/support/engine_fixture.h"

namespace vz {
namespace {

// Gives each test an assets directory of its own under the system's temporary path, with log
// capture on so that load errors can be read back.
class MaterialAssetTest : public test_support::EngineTest {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    previous_ = paths::AssetsDir();
    // The process id keeps test processes running at the same time out of each other's files.
    dir_ = std::filesystem::temp_directory_path() / ("vz_material_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "Materials");
    paths::SetAssetsDir(dir_);
    SetLogCapture(true);
  }
  void TearDown() override {
    SetLogCapture(false);
    EngineFixture::TearDown();
    // The old directory, saved before SetUp replaced it, goes back before the temporary one is
    // deleted, so the assets path does not point at a removed folder.
    paths::SetAssetsDir(previous_);
    std::filesystem::remove_all(dir_);
  }
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test loads it.
    std::ofstream(dir_ / "Materials" / (name + ".json")) << text;
  }

  std::filesystem::path dir_, previous_;
};

TEST_F(MaterialAssetTest, ReadsShaderColourAndNamedProperties) {
  Write("Sky", R"({"shader": "Skybox", "color": [0.5, 0.25, 1],
                   "colors": {"_TopColor": [0, 0, 1, 1]}, "floats": {"_Exponent": 2}})");
  auto m = Material::Load("Materials/Sky");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->name, "Sky");
  EXPECT_EQ(m->shader, ShaderKind::Skybox);
  // The asset lists three numbers; the missing alpha comes out as 1.
  EXPECT_EQ(m->color, Color(0.5f, 0.25f, 1.0f, 1.0f));
  EXPECT_EQ(m->GetColor("_TopColor"), Color(0, 0, 1, 1));
  EXPECT_EQ(m->GetFloat("_Exponent"), 2.0f);
  // Compares pointers, so an equal but separate copy would fail.
  EXPECT_EQ(Material::Load("Materials/Sky"), m) << "loaded once, shared after";
}

TEST_F(MaterialAssetTest, BrokenMembersAreLoggedAndKeepTheirDefaults) {
  // Each member is broken in its own way: an unknown shader name, a string where numbers belong,
  // and a texture that does not exist. The material must still load.
  Write("Odd", R"({"shader": "Glossy", "color": "red", "texture": "Sprites/none"})");
  auto m = Material::Load("Materials/Odd");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->shader, ShaderKind::Lit);
  EXPECT_EQ(m->color, Color::White());
  EXPECT_EQ(m->mainTexture, nullptr);
  const std::string log = TakeCapturedLog();
  for (const char* member : {"\"shader\"", "\"color\"", "\"texture\""}) {
    EXPECT_NE(log.find(member), std::string::npos) << member << " in " << log;
  }
}

TEST_F(MaterialAssetTest, MissingOrMalformedAssetsAnswerNullAndSayWhich) {
  // The text stops after a comma, so it is not valid JSON. Unlike a bad member, this fails the
  // whole load.
  Write("Cut", R"({"shader": "Lit", )");
  EXPECT_EQ(Material::Load("Materials/Cut"), nullptr);
  EXPECT_EQ(Material::Load("Materials/Nowhere"), nullptr);
  const std::string log = TakeCapturedLog();
  EXPECT_NE(log.find("Cut.json"), std::string::npos) << log;
  EXPECT_NE(log.find("Materials/Nowhere"), std::string::npos) << log;
}

class MaterialSharingTest : public test_support::EngineTest {};

TEST_F(MaterialSharingTest, OwnCopiesLeaveTheSharedMaterialAlone) {
  auto shared = std::make_shared<Material>(Color(1, 0, 0));
  auto cube = Mesh::Primitive(PrimitiveType::Cube);
  MeshRenderer& a = CreateGameObject("A").AddComponent<MeshRenderer>(cube, shared);
  MeshRenderer& b = CreateGameObject("B").AddComponent<MeshRenderer>(cube, shared);
  // The first call to material() makes the renderer's own copy and later calls return it, so
  // recolouring it leaves both B and the shared original red.
  std::shared_ptr<Material> own = a.material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(a.material(), own) << "copied once";
  own->color = Color(0, 1, 0);
  EXPECT_EQ(b.sharedMaterial()->color, Color(1, 0, 0));
  EXPECT_EQ(shared->color, Color(1, 0, 0));
  // Assigning a shared material drops the earlier copy, even though it is the same one the
  // renderer started with.
  a.set_sharedMaterial(shared);
  EXPECT_NE(a.material(), shared) << "a newly shared material is copied again";
}

}  // namespace
}  // namespace vz
