#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceVlm_RelationCoursRessource.h"
#include "storage/common/ConvertisseurCoursVLMAvantTarvik.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace ConvertisseurCoursVLMAvantTarvikTest {

namespace {

class TServiceRessourcesCoursEssai : public TObjetInterfacable, public IServiceRelationCoursRessource {
 public:
  TServiceRessourcesCoursEssai() : TObjetInterfacable(true) {}
  IServiceRelationCoursRessource* CommeInterface() { return this; }
  void Creer(uint32_t ANumeroCours, uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
             uint32_t& ANumeroCree) override {
    ++FNombreAppels;
    if (FRefuser || FNombreAppels == FAppelRefuse) {
      FRefuses.push_back(ANumeroCours);
      throw Exception(u"refus");
    }
    FAppels += std::to_string(ANumeroCours) + "/" + std::to_string(ANumeroRessource) + "/" +
               std::to_string(static_cast<int>(AGenreRessource)) + ";";
    FLies.push_back(ANumeroCours);
    ANumeroCree = 1;
  }
  void CreerPourLibelleSalle(uint32_t ANumeroCours, const Chaine& ALibelleSalle) override {
    if (FRefuserSalle) throw Exception(u"salle inconnue");
    FAppels += std::to_string(ANumeroCours) + "/" + VersUtf8(ALibelleSalle) + ";";
  }
  std::string FAppels;
  bool FRefuser = false;
  bool FRefuserSalle = false;
  int FNombreAppels = 0;
  int FAppelRefuse = 0;  // the rank of the one call of Creer refused (from 1), 0 for none
  std::vector<uint32_t> FLies;
  std::vector<uint32_t> FRefuses;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRessourcesCoursEssai, IServiceRelationCoursRessource>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(ConvertisseurCoursVLMAvantTarvik, EntreesEtLiensApresLecture) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeCours cours{};
  const uint32_t numeroCours = CreerLigne(*base->XiCours(), cours);
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceRessourcesCoursEssai();
  services.RecenserProxy(IServiceRelationCoursRessource::IID, service->CommeInterface());

  auto convertisseur = std::make_unique<TConvertisseurCoursVLMAvantTarvik>(base.get());
  EXPECT_TRUE(Supports<IConvertisseurPostLecture>(convertisseur.get()));
  // A room alone is dropped; a second entry for an ident raises.
  convertisseur->AjouterRessources(500, 0, u"Labo", 0);
  EXPECT_TRUE(convertisseur->Entrees().empty());
  convertisseur->AjouterRessources(cours.Ident, 0, u"", 12);
  EXPECT_THROW(convertisseur->AjouterRessources(cours.Ident, 3, u"", 0), EListError);
  // A course that is no longer there is skipped.
  convertisseur->AjouterRessources(cours.Ident + 1000, 4, u"S1", 0);
  convertisseur->TraiterPostLecture();
  EXPECT_EQ(service->FAppels, std::to_string(numeroCours) + "/12/1;");

  EXPECT_FALSE(convertisseur->Erreur());

  // Every refused call is reported under the pass's error, the other links of
  // the course are still made.
  service->FAppels.clear();
  service->FRefuser = true;
  service->FRefuserSalle = true;
  convertisseur = std::make_unique<TConvertisseurCoursVLMAvantTarvik>(base.get());
  convertisseur->AjouterRessources(cours.Ident, 3, u"Labo", 12);
  EXPECT_NO_THROW(convertisseur->TraiterPostLecture());
  EXPECT_EQ(service->FAppels, "");
  ASSERT_TRUE(convertisseur->Erreur());
  EXPECT_TRUE(convertisseur->Erreur()->EstErreur());
  EXPECT_EQ(VersUtf8(convertisseur->Erreur()->GetMessage()), "Liens des cours avec leurs ressources non créés");
  std::string messages;
  for (const auto& e : convertisseur->Erreur()->GetResultats()) messages += VersUtf8(e->GetMessage()) + ";";
  const std::string cours1 = "Cours " + std::to_string(cours.Ident) + " : ";
  EXPECT_EQ(messages, cours1 + "refus;" + cours1 + "refus;" + cours1 + "salle inconnue;");

  // A base without the service: one error, nothing linked.
  TListeProxiesServicesInvocables sansService;
  base->SetServices(&sansService);
  convertisseur = std::make_unique<TConvertisseurCoursVLMAvantTarvik>(base.get());
  convertisseur->AjouterRessources(cours.Ident, 3, u"", 0);
  EXPECT_NO_THROW(convertisseur->TraiterPostLecture());
  ASSERT_TRUE(convertisseur->Erreur());
  EXPECT_EQ(convertisseur->Erreur()->NombreResultats(), 1);
  base->SetServices(nullptr);
}

// A failure in the middle of the pass: the courses taken after it are still
// linked, the failing one is named in the error.
TEST(ConvertisseurCoursVLMAvantTarvik, UnEchecNArretePasLesCoursSuivants) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceRessourcesCoursEssai();
  services.RecenserProxy(IServiceRelationCoursRessource::IID, service->CommeInterface());
  auto convertisseur = std::make_unique<TConvertisseurCoursVLMAvantTarvik>(base.get());
  std::map<uint32_t, uint32_t> identsParNumero;
  for (int i = 0; i < 3; ++i) {
    TypeCours cours{};
    const uint32_t numero = CreerLigne(*base->XiCours(), cours);
    identsParNumero[numero] = cours.Ident;
    convertisseur->AjouterRessources(cours.Ident, 7, u"", 0);
  }
  service->FAppelRefuse = 2;
  convertisseur->TraiterPostLecture();

  ASSERT_EQ(service->FRefuses.size(), 1u);
  const uint32_t refuse = service->FRefuses[0];
  // The first course and the one after the failure are linked.
  ASSERT_EQ(service->FLies.size(), 2u);
  for (const uint32_t numero : service->FLies) {
    EXPECT_NE(numero, refuse);
    EXPECT_TRUE(identsParNumero.contains(numero));
  }
  EXPECT_NE(service->FLies[0], service->FLies[1]);
  ASSERT_TRUE(convertisseur->Erreur());
  ASSERT_EQ(convertisseur->Erreur()->NombreResultats(), 1);
  EXPECT_EQ(VersUtf8(convertisseur->Erreur()->GetResultats()[0]->GetMessage()),
            "Cours " + std::to_string(identsParNumero[refuse]) + " : refus");
  base->SetServices(nullptr);
}

}  // namespace ConvertisseurCoursVLMAvantTarvikTest
