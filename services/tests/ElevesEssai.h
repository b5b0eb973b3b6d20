#pragma once
// The fixture of the tests of the pupil service's deletion, year change and
// leaving: the pupil service on a test base, its own methods of the other
// sections (delegates, guardians, whole records, leaving reason) and every
// service it calls as recording doubles whose action does to the rows what
// the real service would (so that a pupil's row can go); with
// AServicesReels the built services (contact details, credentials, former
// pupils, photos) are the real ones. Rows are made straight in the tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "tables/common/Type_GenreRessource.h"

class TXiEleve;

namespace ElevesEssai {

std::string N(uint32_t ANumero);
// The text cut into its lines.
std::vector<std::string> Lignes(const std::string& ATexte);

class TElevesEssai : public ::testing::Test {
 protected:
  void Preparer(bool AServicesReels);

  TBaseXiTrv& Base() const;
  TXiEleve& Eleves() const;

  // A pupil "Léa ANom" born on day 40000, with his two credentials, his
  // national number "NN" + ANom, an exit rule and the contact record given
  // (0: none).
  uint32_t Eleve(const Chaine& ANom, uint32_t ACoordonnees = 0);
  // A membership from day 45000 to day 45300.
  uint32_t Appartenance(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut = 45000,
                        TDateTime AFin = 45300);
  // A summary history row of the year designating the pupil.
  uint32_t Historique(uint32_t AEleve, uint32_t AAnnee);
  // A mark (10 when not given) on the assessment.
  uint32_t Note(uint32_t AEleve, uint32_t ADevoir = 0, uint16_t ANote = 0x0A00);
  uint32_t Stats(uint32_t AEleve, TypeGenreEspace AEspace);
  uint32_t Passage(uint32_t AEleve, uint32_t AAccompagnateur);
  uint32_t Choix(uint32_t AEleve, uint32_t AMatiere, uint32_t AOrdre, uint8_t AGenreAnnee);

  // The journal's lines from rank ADebut on.
  std::vector<std::string> JournalDepuis(int32_t ADebut) const;

  TBaseServicesEssai B;
  std::unique_ptr<TDoublesServices> Doubles;
  IPtr<IServiceEleve> Service;

 private:
  uint32_t FRegimeSortie = 0;  // the exit rule every pupil of the fixture has
};

}  // namespace ElevesEssai
