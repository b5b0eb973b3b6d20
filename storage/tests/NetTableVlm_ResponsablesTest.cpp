#include "storage/people/NetTableVlm_Responsables.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_RelationEleveResponsable.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "storage/people/NetTableTrv_EleveAncien.h"
#include "storage/tests/ChaineCourteEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_LienParente.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableVlm_ResponsablesTest {

using namespace NetTableEssai;

namespace {

// Creates guardians and relations directly in the tables.
class TServicesResponsablesEssai : public TObjetInterfacable,
                                   public IServiceResponsable,
                                   public IServiceRelationEleveResponsable {
 public:
  explicit TServicesResponsablesEssai(TBaseXiTrv* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void CreerAvecInfosComplet(const Chaine& ANom, const Chaine& APrenoms, uint32_t, uint32_t ANumeroCivilite, uint32_t,
                             uint32_t AIdPrv, bool, bool, uint32_t ANbEnfantsACharge, uint32_t, uint32_t,
                             TypeCoordonnees& ACoordonnees, TypeAuthentifiant& AAuthentifiant, TypeAuthentifiant&,
                             uint32_t& ANumeroCree) override {
    ++FCreations;
    FCoordonnees = ACoordonnees;
    FAuthentifiant = AAuthentifiant;
    TypeResponsable responsable{};
    responsable.Nom = ANom;
    responsable.Prenoms = APrenoms;
    responsable.NumeroCivilite = ANumeroCivilite;
    responsable.IdPrv = AIdPrv;
    responsable.NbEnfantsACharge = ANbEnfantsACharge;
    responsable.NumeroCoordonnees = CreerLigne(*FBase->XiCoordonnees(), ACoordonnees);
    ANumeroCree = CreerLigne(*FBase->XiResponsable(), responsable);
  }
  void ModifierDestinataireInfosGenerales(uint32_t ANumeroResponsable, bool) override {
    FDestinataires.push_back(ANumeroResponsable);
  }
  void CreerSurModele(TypeRelationEleveResponsable& ARelation, uint32_t& ANumeroCree) override {
    ANumeroCree = CreerLigne(*FBase->XiRelationEleveResponsable(), ARelation);
  }

  void Recenser(TListeProxiesServicesInvocables& AListe) {
    AListe.RecenserProxy(IServiceResponsable::IID, static_cast<IServiceResponsable*>(this));
    AListe.RecenserProxy(IServiceRelationEleveResponsable::IID, static_cast<IServiceRelationEleveResponsable*>(this));
  }

  int FCreations = 0;
  TypeCoordonnees FCoordonnees{};
  TypeAuthentifiant FAuthentifiant{};
  std::vector<uint32_t> FDestinataires;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicesResponsablesEssai, IServiceResponsable, IServiceRelationEleveResponsable>(
               this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiTrv* FBase;
};

}  // namespace

TEST(NetTableVlm_Responsables, GroupeLuPuisElevesRelies) {
  TypeNetResponsablesVLMAvant11_0_0 stocke{};
  ASSERT_EQ(ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetResponsablesVLMAvant11_0_0, stocke, true).size(),
            2u * 1024);
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables liste;
  base->SetServices(&liste);
  auto* services = new TServicesResponsablesEssai(base.get());
  services->Recenser(liste);
  auto* groupes = new TXiResponsables();
  base->AjouterTable(groupes);
  // An existing guardian: same names, civility and first address line.
  TypeCivilite civilite{};
  civilite.Nom = u"M.";
  const uint32_t numeroCivilite = CreerLigne(*base->XiCivilite(), civilite);
  TypeCoordonnees adresse{};
  adresse.Adresse1 = u"1 RUE HAUTE";
  TypeResponsable existant{};
  existant.Nom = u"Dupont";
  existant.Prenoms = u"JEAN";
  existant.NumeroCivilite = numeroCivilite;
  existant.IdPrv = 55;
  existant.NumeroCoordonnees = CreerLigne(*base->XiCoordonnees(), adresse);
  const uint32_t numeroExistant = CreerLigne(*base->XiResponsable(), existant);
  TypeLienParente lien{};
  lien.LibelleLong = u"Mère";
  const uint32_t numeroLien = CreerLigne(*base->XiLienParente(), lien);

  stocke.Ident = 30;
  stocke.NumeroEREGEP = 12;
  TypeNetResponsableVLMAvant11_0_0 premier{};
  premier.Nom = u"Dupont";
  premier.Prenoms = u"JEAN";
  premier.Adresse1 = u"1 RUE HAUTE";
  premier.IdentCivilite = civilite.Ident;
  premier.DestinataireBulletin = true;
  TypeNetResponsableVLMAvant11_0_0 second{};
  second.Nom = u"Durand";
  second.Prenoms = u"Marie";
  second.Adresse1 = u"2 rue Basse";
  second.Email = u"m@d";
  second.EmailAutorise = true;
  second.Indicatif = u"33";
  second.TelephonePortable = u"612";
  second.AdressePrivee = 0x0101;
  second.NbEnfantsACharge = 2;
  second.IdPrv = 77;
  second.DestinataireInfosEleve = true;
  second.MasquerMDP = true;
  stocke.Responsable1 = premier;
  stocke.Responsable2 = second;
  std::unique_ptr<TNetResponsablesVLMAvant11_0_0> net(
      new TNetResponsablesVLMAvant11_0_0(nullptr, {}, u"RESPONSABLES", groupes, base.get()));
  TypeResponsables groupe{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, groupe, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(groupe.NumeroEREGEP, 12u);
  EXPECT_EQ(groupe.Responsable1.NumeroCivilite, numeroCivilite);
  EXPECT_EQ(groupe.Responsable2.TelephonePortable, u"612");
  EXPECT_TRUE(groupe.Responsable2.AdressePrivee);
  EXPECT_TRUE(groupe.Responsable1.EstExtrait);
  const uint32_t numeroGroupe = groupes->CreerArticle(groupe);
  net->ApresLectureArticle(&stocke, numeroGroupe, erreur, &groupe);
  // The first is the existing guardian, the second created with its
  // contact details.
  EXPECT_EQ(services->FCreations, 1);
  EXPECT_EQ(services->FCoordonnees.Email, u"m@d");
  EXPECT_EQ(services->FCoordonnees.TelephonePortable.Indicatif, u"33");
  EXPECT_TRUE(services->FCoordonnees.AdressePrivee);
  EXPECT_EQ(services->FAuthentifiant.GenreConnexion, GConnex_Resp);
  EXPECT_TRUE(services->FAuthentifiant.MasquerMDP);
  const std::vector<uint32_t> membres = groupes->ResponsablesDuGroupe(30);
  ASSERT_EQ(membres.size(), 2u);
  EXPECT_EQ(membres[0], numeroExistant);
  EXPECT_EQ(groupes->Rang(numeroExistant), 1u);
  EXPECT_EQ(groupes->Rang(membres[1]), 2u);
  EXPECT_TRUE(groupes->DestinataireBulletin(numeroExistant));
  EXPECT_TRUE(groupes->DestinataireInfosEleve(membres[1]));
  EXPECT_EQ(groupes->NumeroEREGEP(membres[1]), 12u);
  EXPECT_TRUE(groupes->ResponsablesDuGroupe(31).empty());
  EXPECT_EQ(groupes->Rang(999), 0u);

  // A pupil of that group is linked to both guardians, with the kinship of
  // each rank.
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  TypeNetEleveVLMAvant11_0_0 stockeEleve{};
  stockeEleve.Ident = eleve.Ident;
  stockeEleve.IdentResponsables = 30;
  stockeEleve.LiensDeParente[1] = lien.Ident;
  auto netEleve = Mapping<TNetEleveVLMAvant11_0_0>(base.get(), base->XiEleve(), u"ELEVE");
  netEleve->ApresLectureArticle(&stockeEleve, numeroEleve, erreur, &eleve);
  TXiRelationEleveResponsable* relations = base->XiRelationEleveResponsable();
  ASSERT_NE(relations->NumeroRelation(numeroEleve, numeroExistant), 0u);
  const uint32_t numeroRelation = relations->NumeroRelation(numeroEleve, membres[1]);
  ASSERT_NE(numeroRelation, 0u);
  TypeRelationEleveResponsable relation;
  relations->LireArticle(numeroRelation, relation);
  EXPECT_EQ(relation.ResponsableLegal, 2u);
  EXPECT_EQ(relation.NumeroLienParente, numeroLien);
  EXPECT_TRUE(relation.AccesEspaceParents);
  EXPECT_TRUE(relation.DestinataireInfosEleve);
  EXPECT_EQ(services->FDestinataires, std::vector<uint32_t>{membres[1]});
  // Read again, nothing is linked twice.
  netEleve->ApresLectureArticle(&stockeEleve, numeroEleve, erreur, &eleve);
  EXPECT_EQ(relations->NbArticles(), 2u);
  net.reset();
  netEleve.reset();
  base->SetServices(nullptr);
}

}  // namespace NetTableVlm_ResponsablesTest
