#pragma once
// The fixture of the tests whose services keep external files: a fresh
// temporary program folder, the interfaces declared, a test base whose
// external files of each given kind go to their own sub-folder of the
// program folder, and the doubles over the base's list of services. The
// teardown frees the doubles and the base before the folder goes, once the
// test has dropped its own references to the services.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "base/BaseXiTrv.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DossiersFichiersExternesEssai.h"
#include "services/tests/DoublesServicesEssai.h"

class TEssaiFichiersExternes : public ::testing::Test {
 protected:
  // The folder from the mkdtemp pattern AModele, its "programme" folder the
  // program's folder, then the base and the doubles; a fatal failure when
  // the folder cannot be made (call it under ASSERT_NO_FATAL_FAILURE).
  void PreparerFichiersExternes(const char* AModele, std::vector<TGenreFichiersEssai> AGenres);
  // The doubles, the base, then the program folder.
  void LibererFichiersExternes();

  TBaseXiTrv& Base() const { return B->Base(); }

  std::filesystem::path Dossier;
  std::filesystem::path Programme;
  std::unique_ptr<TBaseServicesEssai> B;
  std::unique_ptr<TDoublesServices> D;
};
