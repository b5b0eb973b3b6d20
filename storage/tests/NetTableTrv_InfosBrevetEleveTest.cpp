#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "services/interfaces/ServiceTrv_NiveauDAcquisition.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/marks/NetTableTrv_InfosBrevetEleve.h"
#include "storage/marks/NetTableTrv_NiveauDAcquisition.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_AvisChefDEtablissement.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"

namespace NetTableTrv_InfosBrevetEleveTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_InfosBrevetEleveDeclarer(TNetBase* ANetBase) {
  TInstanciateurNiveauDAcquisition::Instancier(ANetBase);
  TInstanciateurInfosBrevetEleve::Instancier(ANetBase);
}

// Records the calls; creates the records in the table.
class TServiceInfosBrevetEleveEssai : public TObjetInterfacable,
                                      public IServiceInfosBrevetEleve,
                                      public IServiceNiveauDAcquisition {
 public:
  explicit TServiceInfosBrevetEleveEssai(TBaseXiTrv* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroPalier, uint32_t ANumeroRelationElevePilier,
             uint32_t& ANumeroCree) override {
    if (FRefuser) throw Exception(u"refusé");
    TypeInfosBrevetEleve infos{};
    infos.NumeroEleve = ANumeroEleve;
    infos.NumeroPalier = ANumeroPalier;
    infos.NumeroRelationElevePilier = ANumeroRelationElevePilier;
    ANumeroCree = CreerLigne(*FBase->XiInfosBrevetEleve(), infos);
  }
  void ModifierAvisChefDEtablissement(uint32_t ANumero, uint32_t ANumeroAvis) override {
    FAvis.push_back({ANumero, ANumeroAvis});
    if (FRefuser) throw Exception(u"refusé");
  }
  void CreerSurModele(TypeNiveauDAcquisition& ANiveau, uint32_t& ANumeroCree) override {
    ANumeroCree = CreerLigne(*FBase->XiNiveauDAcquisition(), ANiveau);
  }
  void ModifierActifPour(uint32_t, TypeChoixValidationCompetence) override {}

  bool FRefuser = false;
  std::vector<std::pair<uint32_t, uint32_t>> FAvis;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceInfosBrevetEleveEssai, IServiceInfosBrevetEleve, IServiceNiveauDAcquisition>(
               this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiTrv* FBase;
};

// A base of the given version with pupils 1 and 2, the level "P3" and
// another level, the service registered.
struct TInfosBrevetEssai {
  explicit TInfosBrevetEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), NetTableTrv_InfosBrevetEleveDeclarer) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroEleve1 = CreerLigne(*base->XiEleve(), Eleve1);
    NumeroEleve2 = CreerLigne(*base->XiEleve(), Eleve2);
    PalierP3.Code = u"P3";
    PalierP3.Libelle = u"Palier 3";
    PalierP3.Ordre = 3;
    NumeroP3 = CreerLigne(*base->XiPalier(), PalierP3);
    AutrePalier.Code = u"P2";
    AutrePalier.Libelle = u"Palier 2";
    AutrePalier.Ordre = 2;
    NumeroAutrePalier = CreerLigne(*base->XiPalier(), AutrePalier);
    Service = new TServiceInfosBrevetEleveEssai(base);
    IServiceInfosBrevetEleve& infos = *Service;
    IInterface& proxy = infos;
    Services.RecenserProxy(IServiceInfosBrevetEleve::IID, &proxy);
    IServiceNiveauDAcquisition& niveaux = *Service;
    IInterface& proxyNiveaux = niveaux;
    Services.RecenserProxy(IServiceNiveauDAcquisition::IID, &proxyNiveaux);
    base->SetServices(&Services);
  }
  ~TInfosBrevetEssai() { Contexte.BaseXi->SetServices(nullptr); }
  TNetXi* Net() const { return Contexte.NetXi(u"INFOSBREVETELEVE"); }
  TConvertisseurTypeAvisBrevetTarvikAvant21* ConvertisseurAvis() const {
    return dynamic_cast<TConvertisseurTypeAvisBrevetTarvikAvant21*>(
        ConvertisseursNetXiTrv::Convertisseur(Net(), NetTableTrv_InfosBrevetEleve::cConvertisseurAvisBrevet));
  }

  TContexteMatieresEssai Contexte;
  TypeEleve Eleve1{}, Eleve2{};
  TypePalier PalierP3{}, AutrePalier{};
  uint32_t NumeroEleve1 = 0, NumeroEleve2 = 0, NumeroP3 = 0, NumeroAutrePalier = 0;
  TListeProxiesServicesInvocables Services;
  TServiceInfosBrevetEleveEssai* Service = nullptr;
};

}  // namespace

TEST(NetTableTrv_InfosBrevetEleve, ClasseEtConvertisseurSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
    bool Convertisseur;
  };
  const Cas cas[] = {
      {PMK_VIRAMEL, {9}, "nil", false},
      {PMK_VIRAMEL, {9, 0, 1, 0}, "TNetInfosBrevetEleveVLMAvant11_0_0", true},
      {PMK_VIRAMEL, {11, 2}, "TNetInfosBrevetEleveVLMAvant12_0_0", true},
      {PMK_VIRAMEL, {19}, "TNetInfosBrevetEleveVLMAvantTarvik", true},
      {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetInfosBrevetEleveVLMAvant21_0_0", true},
      {PMK_QEL, {19}, "nil", false},
      {PMK_QEL, {20, 5}, "TNetInfosBrevetEleveVLMAvant21_0_0", true},
      {PMK_TARVIK, {21}, "TNetInfosBrevetEleve", false},
  };
  for (const Cas& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), NetTableTrv_InfosBrevetEleveDeclarer);
    EXPECT_EQ(contexte.ClasseNetXi(u"INFOSBREVETELEVE"), c.Classe) << static_cast<int>(c.Produit);
    EXPECT_EQ(ConvertisseursNetXiTrv::Convertisseur(contexte.NetXi(u"INFOSBREVETELEVE"),
                                                    NetTableTrv_InfosBrevetEleve::cConvertisseurAvisBrevet) != nullptr,
              c.Convertisseur)
        << c.Classe;
  }
}

TEST(NetTableTrv_InfosBrevetEleve, EnregistrementCourantEcritEtRelu) {
  TInfosBrevetEssai essai(PMK_TARVIK, {21, 0, 0, 0});
  TBaseXiTrv* base = essai.Contexte.BaseXi.get();
  TypeAvisChefDEtablissement avis{};
  avis.Libelle = u"Favorable";
  const uint32_t numeroAvis = CreerLigne(*base->XiAvisChefDEtablissement(), avis);
  TypeInfosBrevetEleve infos{};
  infos.Ident = 9;
  infos.NumeroEleve = essai.NumeroEleve1;
  infos.NumeroPalier = essai.NumeroAutrePalier;
  infos.EvaluationA2LangueRegionale = cEvaluationA2Absent;
  infos.NumeroAvisChefDEtablissement = numeroAvis;
  infos.DateAttestationSocle = 2.0;
  const std::string hex = essai.Contexte.Ecrire(u"INFOSBREVETELEVE", &infos);
  EXPECT_EQ(hex, "09000000" + HexCardinal(essai.Eleve1.Ident) + HexCardinal(essai.AutrePalier.Ident) + "00000000" +
                     "03000000" + HexCardinal(avis.Ident) +
                     "00000000"
                     "0000000000000040");
  TypeInfosBrevetEleve lu{};
  essai.Contexte.Lire(u"INFOSBREVETELEVE", hex, &lu);
  EXPECT_EQ(lu.NumeroEleve, essai.NumeroEleve1);
  EXPECT_EQ(lu.NumeroPalier, essai.NumeroAutrePalier);
  EXPECT_EQ(lu.NumeroRelationElevePilier, 0u);
  EXPECT_EQ(lu.EvaluationA2LangueRegionale, cEvaluationA2Absent);
  EXPECT_EQ(lu.NumeroAvisChefDEtablissement, numeroAvis);
  EXPECT_EQ(lu.NumeroNiveauDAcquisitionSocle, 0u);
  EXPECT_EQ(lu.DateAttestationSocle, 2.0);
  // Pupil and level are required.
  EXPECT_THROW(essai.Contexte.Lire(u"INFOSBREVETELEVE",
                                   "09000000"
                                   "00000000" +
                                       hex.substr(16),
                                   &lu),
               Exception);
}

TEST(NetTableTrv_InfosBrevetEleve, AvantVingtEtUnPalierP3EtAvisConverti) {
  TInfosBrevetEssai essai(PMK_QEL, {20, 1});
  TBaseXiTrv* base = essai.Contexte.BaseXi.get();
  TypeAvisChefDEtablissement favorable{}, preuves{}, nonRempli{};
  favorable.Libelle = u"Favorable";
  preuves.Libelle = u"Doit faire ses preuves à l'examen";
  nonRempli.Libelle = u"Avis non rempli";
  const uint32_t numeroFavorable = CreerLigne(*base->XiAvisChefDEtablissement(), favorable);
  const uint32_t numeroPreuves = CreerLigne(*base->XiAvisChefDEtablissement(), preuves);
  const uint32_t numeroNonRempli = CreerLigne(*base->XiAvisChefDEtablissement(), nonRempli);
  TypeNiveauDAcquisition niveau{};
  niveau.Libelle = u"N";
  const uint32_t numeroNiveau = CreerLigne(*base->XiNiveauDAcquisition(), niveau);
  // The stored level (the other one) is not read: "P3".
  TypeInfosBrevetEleve lu{};
  essai.Contexte.Lire(u"INFOSBREVETELEVE",
                      "0A000000" + HexCardinal(essai.Eleve1.Ident) + HexCardinal(essai.AutrePalier.Ident) +
                          "00000000"
                          "01000000"
                          "01" +
                          HexCardinal(niveau.Ident) + "0000000000000040",
                      &lu);
  EXPECT_EQ(lu.NumeroEleve, essai.NumeroEleve1);
  EXPECT_EQ(lu.NumeroPalier, essai.NumeroP3);
  EXPECT_EQ(lu.EvaluationA2LangueRegionale, 1u);
  EXPECT_EQ(lu.NumeroNiveauDAcquisitionSocle, numeroNiveau);
  EXPECT_EQ(lu.NumeroAvisChefDEtablissement, 0u);
  EXPECT_EQ(lu.DateAttestationSocle, 2.0);
  TConvertisseurTypeAvisBrevetTarvikAvant21* convertisseur = essai.ConvertisseurAvis();
  ASSERT_NE(convertisseur, nullptr);
  // The same ident twice is refused by the converter.
  EXPECT_ANY_THROW(essai.Contexte.Lire(u"INFOSBREVETELEVE",
                                       "0A000000" + HexCardinal(essai.Eleve1.Ident) + std::string(50, '0'), &lu));
  // The post-read pass: each record still there gets the opinion of its
  // value's label; 7 (unknown) and 0 give "Avis non rempli"; a record that
  // is not there is skipped.
  const uint32_t idents[] = {21, 22, 23, 24};
  for (uint32_t ident : idents) {
    TypeInfosBrevetEleve ligne{};
    ligne.Ident = ident;
    ligne.NumeroEleve = ident == 21 ? essai.NumeroEleve1 : essai.NumeroEleve2;
    ligne.NumeroPalier = ident == 23 ? essai.NumeroAutrePalier : essai.NumeroP3;
    if (ident != 24) base->XiInfosBrevetEleve()->CreerArticle(ligne);
  }
  convertisseur->AjouterAvis(21, Avis_Doit_Faire_Ses_Preuves);
  convertisseur->AjouterAvis(22, static_cast<TypeAvisBrevet>(7));
  convertisseur->AjouterAvis(23, Avis_NonRempli);
  convertisseur->AjouterAvis(24, Avis_Favorable);
  essai.Service->FAvis.clear();
  convertisseur->TraiterPostLecture();
  const std::vector<std::pair<uint32_t, uint32_t>> attendus = {
      {base->XiInfosBrevetEleve()->GetNumeroDIdent(21), numeroPreuves},
      {base->XiInfosBrevetEleve()->GetNumeroDIdent(22), numeroNonRempli},
      {base->XiInfosBrevetEleve()->GetNumeroDIdent(23), numeroNonRempli},
  };
  EXPECT_EQ(essai.Service->FAvis, attendus);
  // The favourable opinion recorded for ident 0x0A has no record in the
  // table: skipped.
  EXPECT_EQ(convertisseur->Avis().at(10), Avis_Favorable);
  EXPECT_NE(numeroFavorable, 0u);
  // A refusing service is ignored.
  essai.Service->FRefuser = true;
  EXPECT_NO_THROW(convertisseur->TraiterPostLecture());
}

TEST(NetTableTrv_InfosBrevetEleve, EleveHistoriqueAbandonneEleveInconnuSansErreur) {
  TInfosBrevetEssai essai(PMK_VIRAMEL, {19});
  TNetXi* net = essai.Net();
  ASSERT_NE(net, nullptr);
  auto* separation = new TConvertisseurRessourceHistorique();
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateur(net, u"SeparationEleveHistoriqueVLM", separation));
  separation->AjouterTranslationHistorique(500, 77, true);
  separation->AjouterTranslationHistorique(501, 0, false);
  auto* lecteur = dynamic_cast<TNetInfosBrevetEleveVLMAvantTarvik*>(net);
  ASSERT_NE(lecteur, nullptr);
  TypeNetInfosBrevetEleveVLMAvantTarvik stocke{};
  stocke.Ident = 30;
  stocke.IdentEleve = 500;
  stocke.AvisBrevet = Avis_Favorable;
  TypeInfosBrevetEleve lu{};
  IPtr<IResultat> erreur;
  lecteur->ConvertirDepuisNet(stocke, lu, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_TRUE(Supports<IAbandonLectureArticle>(erreur));
  stocke.Ident = 31;
  stocke.IdentEleve = 501;
  stocke.IdentRelationElevePilier = 0;
  lecteur->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  EXPECT_EQ(lu.NumeroEleve, 0u);
  EXPECT_EQ(lu.NumeroPalier, essai.NumeroP3);
  // Both opinions were recorded; the post-read pass skips them (no rows).
  EXPECT_EQ(essai.ConvertisseurAvis()->Avis().size(), 2u);
  essai.ConvertisseurAvis()->TraiterPostLecture();
  EXPECT_TRUE(essai.Service->FAvis.empty());
}

TEST(NetTableTrv_InfosBrevetEleve, NotesAvantVingtNiveauDuSocleEtCertificatsCrees) {
  TInfosBrevetEssai essai(PMK_VIRAMEL, {19});
  TBaseXiTrv* base = essai.Contexte.BaseXi.get();
  auto* lecteur = dynamic_cast<TNetInfosBrevetEleveVLMAvantTarvik*>(essai.Net());
  ASSERT_NE(lecteur, nullptr);
  // Before the rows: the built-in acquisition levels are put in place.
  IPtr<IResultat> erreur;
  lecteur->AvantLecture(erreur);
  const uint32_t acquis = base->XiNiveauDAcquisition()->NumeroNiveauDOrigine(OCNDA_Acquis);
  ASSERT_NE(acquis, 0u);
  TypeInfosBrevetEleve lu{};
  essai.Contexte.Lire(u"INFOSBREVETELEVE",
                      "0B000000" + HexCardinal(essai.Eleve1.Ident) +
                          "00000000"
                          "02000000"
                          "02"
                          "81" +
                          "0000000000000840",
                      &lu);
  EXPECT_EQ(lu.NumeroNiveauDAcquisitionSocle, acquis);
  EXPECT_EQ(lu.EvaluationA2LangueRegionale, 2u);
  EXPECT_EQ(lu.DateAttestationSocle, 3.0);
  EXPECT_EQ(lu.NumeroPalier, essai.NumeroP3);
  ASSERT_NE(base->XiInfosBrevetEleve()->CreerArticle(lu), 0u);

  // Pillar validations: pupil 1 at P3 (has a record), pupil 2 at P3 twice on
  // one pillar, pupil 2 at the other level once.
  TypePilierDeCompetence pilier{};
  const uint32_t numeroPilier = CreerLigne(*base->XiPilierDeCompetence(), pilier);
  // Two validations of one pillar differ by their service.
  auto relation = [&](uint32_t AEleve, uint32_t APalier, uint32_t AService) {
    TypeRelationElevePilierDeCompetence ligne{};
    ligne.NumeroEleve = AEleve;
    ligne.NumeroPilierDeCompetence = numeroPilier;
    ligne.NumeroPalier = APalier;
    ligne.NumeroService = AService;
    return CreerLigne(*base->XiRelationElevePilierDeCompetence(), ligne);
  };
  ASSERT_NE(relation(essai.NumeroEleve1, essai.NumeroP3, 0), 0u);
  ASSERT_NE(relation(essai.NumeroEleve2, essai.NumeroP3, 0), 0u);
  ASSERT_NE(relation(essai.NumeroEleve2, essai.NumeroP3, 1), 0u);
  const uint32_t seule = relation(essai.NumeroEleve2, essai.NumeroAutrePalier, 0);
  lecteur->ApresLecture(erreur);
  TXiInfosBrevetEleve* table = base->XiInfosBrevetEleve();
  EXPECT_EQ(table->NbArticles(), 3u);
  TypeInfosBrevetEleve cree{};
  const uint32_t numeroP3 = table->NumeroInfosBrevet(essai.NumeroEleve2, essai.NumeroP3);
  ASSERT_NE(numeroP3, 0u);
  table->LireArticle(numeroP3, cree);
  EXPECT_EQ(cree.NumeroRelationElevePilier, 0u);
  const uint32_t numeroAutre = table->NumeroInfosBrevet(essai.NumeroEleve2, essai.NumeroAutrePalier);
  ASSERT_NE(numeroAutre, 0u);
  table->LireArticle(numeroAutre, cree);
  EXPECT_EQ(cree.NumeroRelationElevePilier, seule);
  // Run again: nothing more; a refusing service is ignored.
  essai.Service->FRefuser = true;
  lecteur->ApresLecture(erreur);
  EXPECT_EQ(table->NbArticles(), 3u);
}

TEST(NetTableTrv_InfosBrevetEleve, NotesAvantOnzeEnregistrementAligne) {
  TInfosBrevetEssai essai(PMK_VIRAMEL, {10});
  TypeInfosBrevetEleve lu{};
  lu.DateAttestationSocle = 5.0;
  lu.NumeroRelationElevePilier = 9;
  // Ident, pupil, A2 subject (not read), regional A2 1, A2 and B2I (not
  // read), opinion 2, one padding byte.
  essai.Contexte.Lire(u"INFOSBREVETELEVE",
                      "0C000000" + HexCardinal(essai.Eleve2.Ident) +
                          "63000000"
                          "01000000"
                          "01"
                          "04"
                          "02"
                          "00",
                      &lu);
  EXPECT_EQ(lu.Ident, 12u);
  EXPECT_EQ(lu.NumeroEleve, essai.NumeroEleve2);
  EXPECT_EQ(lu.NumeroPalier, essai.NumeroP3);
  EXPECT_EQ(lu.NumeroRelationElevePilier, 0u);
  EXPECT_EQ(lu.EvaluationA2LangueRegionale, 1u);
  EXPECT_EQ(lu.NumeroNiveauDAcquisitionSocle, 0u);
  EXPECT_EQ(lu.DateAttestationSocle, 5.0);
  EXPECT_EQ(essai.ConvertisseurAvis()->Avis().at(12), Avis_Doit_Faire_Ses_Preuves);
}

}  // namespace NetTableTrv_InfosBrevetEleveTest
