#include "storage/people/NetTableTrv_RelationEleveResponsable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "storage/common/ConvertisseurRespAccepteEMailProf.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/people/NetTableTrv_Eleve.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_LienParente.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_RelationEleveResponsableTest {

using namespace NetTableEssai;

namespace {

TClass RelationEleveResponsableEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRelationEleveResponsable::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONELEVERESPONSABLE");
  return net != nullptr ? net->ClassType() : nullptr;
}

// Records the general-information settings asked for.
class TServiceResponsableEssai : public TObjetInterfacable, public IServiceResponsable {
 public:
  TServiceResponsableEssai() : TObjetInterfacable(false) {}
  void CreerAvecInfosComplet(const Chaine&, const Chaine&, uint32_t, uint32_t, uint32_t, uint32_t, bool, bool,
                             uint32_t, uint32_t, uint32_t, TypeCoordonnees&, TypeAuthentifiant&, TypeAuthentifiant&,
                             uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
  }
  void ModifierDestinataireInfosGenerales(uint32_t ANumeroResponsable, bool ADestinataireInfosGenerales) override {
    if (FEchec) throw Exception(u"refus");
    Responsables.push_back(ANumeroResponsable);
    Valeurs.push_back(ADestinataireInfosGenerales);
  }
  std::vector<uint32_t> Responsables;
  std::vector<bool> Valeurs;
  bool FEchec = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceResponsableEssai, IServiceResponsable>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

struct TEleveResponsableEssai {
  std::unique_ptr<TBaseXiTrvEssai> Base = NouvelleBaseXiTrvEssai();
  TypeEleve Eleve{}, Eleve2{};
  TypeResponsable Responsable{}, Responsable2{};
  TypeLienParente Lien{};
  uint32_t NumeroEleve = 0, NumeroEleve2 = 0, NumeroResponsable = 0, NumeroResponsable2 = 0, NumeroLien = 0;

  TEleveResponsableEssai() {
    Eleve.Nom = u"E1";
    NumeroEleve = CreerLigne(*Base->XiEleve(), Eleve);
    Eleve2.Nom = u"E2";
    NumeroEleve2 = CreerLigne(*Base->XiEleve(), Eleve2);
    Responsable.Nom = u"R1";
    Responsable.IdPrv = cIdPrvResponsableAucun;
    Responsable2.IdPrv = cIdPrvResponsableAucun;
    NumeroResponsable = CreerLigne(*Base->XiResponsable(), Responsable);
    Responsable2.Nom = u"R2";
    NumeroResponsable2 = CreerLigne(*Base->XiResponsable(), Responsable2);
    Lien.LibelleLong = u"Mère";
    NumeroLien = CreerLigne(*Base->XiLienParente(), Lien);
  }
  template <class TNet>
  std::unique_ptr<TNet> Net() {
    return Mapping<TNet>(Base.get(), Base->XiRelationEleveResponsable(), u"RELATIONELEVERESPONSABLE");
  }
};

}  // namespace

TEST(NetTableTrv_RelationEleveResponsable, EnregistrementOctets) {
  TEleveResponsableEssai essai;
  auto net = essai.Net<TNetRelationEleveResponsable>();
  TypeRelationEleveResponsable relation{};
  relation.Ident = 5;
  relation.NumeroEleve = essai.NumeroEleve;
  relation.NumeroResponsable = essai.NumeroResponsable;
  relation.NumeroLienParente = essai.NumeroLien;
  relation.DestinataireBulletin = true;
  relation.DestinataireInfosProfesseur = true;
  relation.ResponsableLegal = 2;
  relation.AccesEspaceParents = true;
  const std::string hexa = "05000000" + Hexa32(essai.Eleve.Ident) + Hexa32(essai.Responsable.Ident) +
                           Hexa32(essai.Lien.Ident) + "01000100" + "02000000" + "01";
  ASSERT_EQ(hexa.size(), 25u * 2);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationEleveResponsable>(*net, hexa);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.NumeroEleve, essai.NumeroEleve);
  EXPECT_EQ(lu.NumeroResponsable, essai.NumeroResponsable);
  EXPECT_EQ(lu.NumeroLienParente, essai.NumeroLien);
  EXPECT_TRUE(lu.DestinataireBulletin);
  EXPECT_FALSE(lu.DestinataireInfosEleve);
  EXPECT_TRUE(lu.DestinataireInfosProfesseur);
  EXPECT_FALSE(lu.DestinataireInfosRencontre);
  EXPECT_EQ(lu.ResponsableLegal, 2u);
  EXPECT_TRUE(lu.AccesEspaceParents);

  // The kinship is optional, pupil and guardian required.
  relation.NumeroLienParente = 0;
  relation.NumeroEleve = 0;
  TypeNetRelationEleveResponsable stocke{};
  IPtr<IResultat> erreur;
  net->ConvertirVersNet(relation, stocke, erreur, 1, 0);
  EXPECT_EQ(uint32_t{stocke.IdentLienParente}, 0u);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiEleve - Numero = 0"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(Messages(erreur).find("TXiLienParente"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_RelationEleveResponsable, AvantTarvikRangLegalDejaPris) {
  TEleveResponsableEssai essai;
  TypeRelationEleveResponsable premier{};
  premier.NumeroEleve = essai.NumeroEleve;
  premier.NumeroResponsable = essai.NumeroResponsable;
  premier.ResponsableLegal = 1;
  CreerLigne(*essai.Base->XiRelationEleveResponsable(), premier);
  TypeRelationEleveResponsable defaut{};
  essai.Base->XiRelationEleveResponsable()->InitialiserArticle(&defaut);
  auto net = essai.Net<TNetRelationEleveResponsableAvantTarvik>();
  // The administrative-import number at 19 is not read.
  const std::string debut = "09000000" + Hexa32(essai.Eleve.Ident) + Hexa32(essai.Responsable2.Ident) + "00000000" +
                            "010101" + "EEEEEEEE";
  auto lu = Lire<TypeRelationEleveResponsable>(*net, debut + "01000000" + "01");
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.NumeroEleve, essai.NumeroEleve);
  EXPECT_EQ(lu.NumeroResponsable, essai.NumeroResponsable2);
  EXPECT_EQ(lu.NumeroLienParente, 0u);
  EXPECT_TRUE(lu.DestinataireBulletin && lu.DestinataireInfosEleve && lu.DestinataireInfosProfesseur);
  EXPECT_EQ(static_cast<bool>(lu.DestinataireInfosRencontre), static_cast<bool>(defaut.DestinataireInfosRencontre));
  EXPECT_EQ(lu.ResponsableLegal, 0u);
  EXPECT_TRUE(lu.AccesEspaceParents);
  // The second rank is free.
  lu = Lire<TypeRelationEleveResponsable>(*net, debut + "02000000" + "00");
  EXPECT_EQ(lu.ResponsableLegal, 2u);
}

TEST(NetTableTrv_RelationEleveResponsable, NotesAvantDouzeCourrierEtEMailProf) {
  TEleveResponsableEssai essai;
  TServiceResponsableEssai service;
  TListeProxiesServicesInvocables liste;
  liste.RecenserProxy(IServiceResponsable::IID, static_cast<IServiceResponsable*>(&service));
  essai.Base->SetServices(&liste);
  TDictionnaireConvertisseurs dictionnaire;
  auto net = essai.Net<TNetRelationEleveResponsableVlmAvant1200>();
  net->SetDictionnaireConvertisseurs(&dictionnaire);
  auto* emails = new TConvertisseurRespAccepteEMailProf;
  emails->AjouterTranslation(essai.Responsable.Ident, 1);
  emails->AjouterTranslation(essai.Responsable2.Ident, 0);
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateur(net.get(), u"ResponsableAccepteEMailProf", emails));

  TypeNetRelationEleveResponsableVlmAvant1200 stocke{};
  stocke.Ident = 3;
  stocke.IdentEleve = essai.Eleve.Ident;
  stocke.IdentResponsable = essai.Responsable.Ident;
  stocke.IdentLienParente = essai.Lien.Ident;
  stocke.DestinataireBulletin = true;
  stocke.DestinataireCourrier = true;
  stocke.NumeroEREGEP = 0xEEEEEEEE;
  stocke.ResponsableLegal = 1;
  TypeRelationEleveResponsable relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(relation.NumeroEleve, essai.NumeroEleve);
  EXPECT_EQ(relation.NumeroLienParente, essai.NumeroLien);
  EXPECT_TRUE(relation.DestinataireInfosEleve);
  EXPECT_TRUE(relation.DestinataireInfosProfesseur);
  EXPECT_EQ(relation.ResponsableLegal, 1u);

  // A guardian of a timetable base, and one never recorded: no teachers'
  // e-mail.
  stocke.IdentResponsable = essai.Responsable2.Ident;
  stocke.DestinataireCourrier = false;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_FALSE(relation.DestinataireInfosProfesseur);
  EXPECT_FALSE(relation.DestinataireInfosEleve);
  EXPECT_EQ(service.Responsables, (std::vector<uint32_t>{essai.NumeroResponsable, essai.NumeroResponsable2}));
  EXPECT_EQ(service.Valeurs, (std::vector<bool>{true, false}));

  // A refusal of the guardians' service does not stop the read.
  service.FEchec = true;
  EXPECT_NO_THROW(net->ConvertirDepuisNet(stocke, relation, erreur, 0));
  EXPECT_EQ(relation.NumeroResponsable, essai.NumeroResponsable2);
  essai.Base->SetServices(nullptr);
  EXPECT_NO_THROW(net->ConvertirDepuisNet(stocke, relation, erreur, 0));
}

TEST(NetTableTrv_RelationEleveResponsable, NotesAvantDouzeEleveParti) {
  TEleveResponsableEssai essai;
  TDictionnaireConvertisseurs dictionnaire;
  auto net = essai.Net<TNetRelationEleveResponsableVlmAvant1200>();
  net->SetDictionnaireConvertisseurs(&dictionnaire);
  auto* separation = new TConvertisseurEleveHistorique;
  separation->AjouterTranslationHistorique(500, 7, true);
  TypeInfosEleveHistorique infos;
  infos.NumeroVille = 4;
  separation->ModifierInfosEleve(500, infos);
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateur(net.get(), NetTableTrv_Eleve::cSeparationEleveHistorique,
                                                         separation));
  TypeNetRelationEleveResponsableVlmAvant1200 stocke{};
  stocke.Ident = 3;
  stocke.IdentEleve = 500;
  stocke.IdentResponsable = essai.Responsable2.Ident;
  TypeRelationEleveResponsable relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_TRUE(Supports<IAbandonLectureArticle>(erreur));
  EXPECT_EQ(separation->InfosEleve(500).NumeroResponsable, essai.NumeroResponsable2);
  EXPECT_EQ(separation->InfosEleve(500).NumeroVille, 4u);

  // A pupil known nowhere: loaded without a pupil and without error, but a
  // missing guardian is still reported.
  stocke.IdentEleve = 600;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(relation.NumeroEleve, 0u);
  EXPECT_EQ(relation.NumeroResponsable, essai.NumeroResponsable2);
  stocke.IdentResponsable = 9999;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiResponsable - IDENT = 9999"), std::string::npos)
      << Messages(erreur);
  EXPECT_EQ(Messages(erreur).find("TXiEleve"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_RelationEleveResponsable, ChoixDuFormat) {
  EXPECT_EQ(RelationEleveResponsableEssaiClasse(PMK_VIRAMEL, 10), nullptr);
  EXPECT_EQ(RelationEleveResponsableEssaiClasse(PMK_VIRAMEL, 11),
            TNetRelationEleveResponsableVlmAvant1200::StaticClass());
  EXPECT_EQ(RelationEleveResponsableEssaiClasse(PMK_VIRAMEL, 12),
            TNetRelationEleveResponsableAvantTarvik::StaticClass());
  EXPECT_EQ(RelationEleveResponsableEssaiClasse(PMK_VIRAMEL, 20), TNetRelationEleveResponsable::StaticClass());
  EXPECT_EQ(RelationEleveResponsableEssaiClasse(PMK_QEL, 19), nullptr);
  EXPECT_EQ(RelationEleveResponsableEssaiClasse(PMK_GK, 3), TNetRelationEleveResponsable::StaticClass());
}

}  // namespace NetTableTrv_RelationEleveResponsableTest
