#include "storage/structure/NetTableTrv_Classe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_ClasseHistorique.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/structure/NetTableTrv_ClasseHistorique.h"
#include "storage/forecast/NetTableTrv_ClassePrev.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"

namespace NetTableTrv_ClasseTest {

namespace {

void DeclarerClasses(TNetBase* ANetBase) {
  TInstanciateurClasse::Instancier(ANetBase);
  TInstanciateurClasseHistorique::Instancier(ANetBase);
  TInstanciateurClassePrev::Instancier(ANetBase);
}

// Creates the classes directly in the table, with the table's defaults.
class TServiceClasseEssai : public TObjetInterfacable, public IServiceClasse {
 public:
  explicit TServiceClasseEssai(TXiClasse* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ANom, bool ACreationClasseParDefaut, uint32_t& ANumeroCree) override {
    EXPECT_TRUE(ACreationClasseParDefaut);
    TypeClasse classe;
    FTable->InitialiserArticle(classe);
    classe.Nom = ANom;
    ANumeroCree = CreerLigne(*FTable, classe);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceClasseEssai, IServiceClasse>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiClasse* FTable;
};

class TServiceClasseHistoriqueEssai : public TObjetInterfacable, public IServiceClasseHistorique {
 public:
  explicit TServiceClasseHistoriqueEssai(TXiClasseHistorique* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ANom, uint32_t ANumeroNiveau, uint32_t& ANumeroCree) override {
    TypeClasseHistorique classe{};
    classe.Nom = ANom;
    classe.NumeroNiveau = ANumeroNiveau;
    ANumeroCree = CreerLigne(*FTable, classe);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceClasseHistoriqueEssai, IServiceClasseHistorique>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiClasseHistorique* FTable;
};

template <class TService, class IService, class TTable>
void RecenserServiceClasse(TListeProxiesServicesInvocables& AServices, TTable* ATable) {
  IService& service = *new TService(ATable);
  IInterface& proxy = service;
  AServices.RecenserProxy(IService::IID, &proxy);
}

// The rows a class refers to.
struct TClasseEssaiLignes {
  uint32_t NumeroNiveau, IdentNiveau, NumeroEtablissement, IdentEtablissement, NumeroContraintes, IdentContraintes,
      NumeroMaquette, IdentMaquette, NumeroProfesseur, IdentProfesseur;
};

TClasseEssaiLignes ClasseEssaiLignes(TBaseXiTrv* ABase) {
  TClasseEssaiLignes l{};
  TypeNiveau niveau{};
  niveau.Libelle = u"6EME";
  l.NumeroNiveau = CreerLigne(*ABase->XiNiveau(), niveau);
  l.IdentNiveau = niveau.Ident;
  TypeEtablissementBase etablissement{};
  l.NumeroEtablissement = CreerLigne(*ABase->XiEtablissementBase(), etablissement);
  l.IdentEtablissement = etablissement.Ident;
  TypeContraintesClasse contraintes{};
  l.NumeroContraintes = CreerLigne(*ABase->XiContraintesClasse(), contraintes);
  l.IdentContraintes = contraintes.Ident;
  TypeMaquetteReleve maquette{};
  maquette.Libelle = u"M";
  l.NumeroMaquette = CreerLigne(*ABase->XiMaquetteReleve(), maquette);
  l.IdentMaquette = maquette.Ident;
  TypeProfesseur professeur{};
  professeur.Nom = u"P";
  l.NumeroProfesseur = CreerLigne(*ABase->XiProfesseur(), professeur);
  l.IdentProfesseur = professeur.Ident;
  return l;
}

template <class TStocke, class TValeur>
void EcrireChampEssai(TStocke& AStocke, size_t ADecalage, const TValeur& AValeur) {
  std::memcpy(reinterpret_cast<uint8_t*>(&AStocke) + ADecalage, &AValeur, sizeof(TValeur));
}

struct CasClasseStockee {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  bool Tessarin;
  const char16_t* Nom;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_Classe, ClasseSelonProduitEtVersion) {
  const CasClasseStockee cas[] = {
      {PMK_TARVIK, {19}, false, u"CLASSE", "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, false, u"CLASSE", "TNetClasse"},
      {PMK_QEL, {15}, false, u"CLASSE", "TNetClasseQELAvant1600"},
      {PMK_QEL, {19}, false, u"CLASSE", "TNetClasseQELAvantTarvik"},
      {PMK_QEL, {20}, false, u"CLASSE", "TNetClasse"},
      {PMK_VIRAMEL, {10}, false, u"CLASSE", "TNetClasseVLMAvant11_0_0"},
      {PMK_VIRAMEL, {10}, true, u"CLASSE", "TNetClasseTessarinVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11, 5}, false, u"CLASSE", "TNetClasseVLMAvant12_0_0"},
      {PMK_VIRAMEL, {19}, false, u"CLASSE", "TNetClasseVLMAvantTarvik"},
      {PMK_VIRAMEL, {20}, false, u"CLASSE", "TNetClasse"},
      {PMK_TARVIK, {19}, false, u"CLASSEHISTORIQUE", "nil"},
      {PMK_QEL, {15}, false, u"CLASSEHISTORIQUE", "nil"},
      {PMK_QEL, {16, 0, 0, 0}, false, u"CLASSEHISTORIQUE", "TNetClasseHistoriqueQELAvant20_0_0"},
      {PMK_QEL, {20}, false, u"CLASSEHISTORIQUE", "TNetClasseHistorique"},
      {PMK_VIRAMEL, {11}, false, u"CLASSEHISTORIQUE", "nil"},
      {PMK_VIRAMEL, {12, 0, 0, 0}, false, u"CLASSEHISTORIQUE", "TNetClasseHistorique"},
      {PMK_TARVIK, {20, 0, 0, 0}, false, u"CLASSEPREV", "TNetClassePrev"},
      {PMK_QEL, {15}, false, u"CLASSEPREV", "TNetClassePrevQELAvant1600"},
      {PMK_QEL, {16}, false, u"CLASSEPREV", "TNetClassePrev"},
      {PMK_VIRAMEL, {11}, false, u"CLASSEPREV", "nil"},
      {PMK_VIRAMEL, {12, 0, 0, 0}, false, u"CLASSEPREV", "TNetClassePrev"},
  };
  for (const CasClasseStockee& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, Type_ProduitMorvaneKelsa::CreerVersion(c.Version), DeclarerClasses,
                                    c.Tessarin);
    EXPECT_EQ(contexte.ClasseNetXi(c.Nom), c.Classe) << VersUtf8(c.Nom) << " " << static_cast<int>(c.Produit);
  }
  // The converters of the old grades bases.
  const struct {
    std::initializer_list<uint8_t> Version;
    bool Separation, Dates;
  } convertisseurs[] = {{{11}, true, true}, {{15}, false, true}, {{20}, false, false}};
  for (const auto& c : convertisseurs) {
    TContexteMatieresEssai contexte(PMK_VIRAMEL, Type_ProduitMorvaneKelsa::CreerVersion(c.Version), DeclarerClasses);
    TNetXi* net = contexte.NetXi(u"CLASSE");
    EXPECT_EQ(dynamic_cast<TConvertisseurClasseHistorique*>(
                  ConvertisseursNetXiTrv::Convertisseur(net, u"SeparationClasseHistoriqueVLM")) != nullptr,
              c.Separation);
    EXPECT_EQ(dynamic_cast<TConvertisseurClasseVLMDateConseils*>(
                  ConvertisseursNetXiTrv::Convertisseur(net, u"C_Cvt_ClasseVLMDateConseils")) != nullptr,
              c.Dates);
  }
}

TEST(NetTableTrv_Classe, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0}), DeclarerClasses);
  const TClasseEssaiLignes l = ClasseEssaiLignes(contexte.BaseXi.get());
  TypeClasse classe{};
  classe.Ident = 7;
  classe.Nom = u"6A";
  classe.GenreNotation = TypeGenreNotation::Trimestrielle;
  classe.NumeroNiveau = l.NumeroNiveau;
  classe.NumeroProfPrincipal = l.NumeroProfesseur;
  classe.BulletinPersonnalise = true;
  classe.Effectif = 25;
  classe.NumeroEtablissementBase = l.NumeroEtablissement;
  classe.Couleur = cCouleurClasseParDefaut;
  classe.NumeroContraintes = l.NumeroContraintes;
  classe.DatesSaisieOrientations[DSO_Avis] = 1.0;
  classe.PublierSaisieOrientations[PSO_DemandeFamille] = true;
  classe.PublierBrevet = true;
  classe.NumeroMaquetteReleve = l.NumeroMaquette;
  classe.SuffixePourGroupe = u"G";
  classe.EstExtraitPostBac = true;
  const std::string hex = "07000000" "00" "020000003641" "00000000" "01" + HexCardinal(l.IdentNiveau) +
                          HexCardinal(l.IdentProfesseur) + "00000000" "01" "00" "00000000" "00000000" "00000000"
                          "19000000" "00000000" "00000000" + HexCardinal(l.IdentEtablissement) + "FFFF9900" +
                          HexCardinal(l.IdentContraintes) + std::string(64, '0') + "000000000000F03F" +
                          std::string(16, '0') + "010000" "01" + std::string(16, '0') + "00" +
                          std::string(16, '0') + HexCardinal(l.IdentMaquette) + "0100000047";
  EXPECT_EQ(contexte.Ecrire(u"CLASSE", &classe), hex);
  TypeClasse lu{};
  lu.EstExtraitPostBac = true;
  contexte.Lire(u"CLASSE", hex, &lu);
  EXPECT_EQ(lu.Nom, u"6A");
  EXPECT_EQ(lu.GenreNotation, TypeGenreNotation::Trimestrielle);
  EXPECT_EQ(lu.NumeroNiveau, l.NumeroNiveau);
  EXPECT_EQ(lu.NumeroProfPrincipal, l.NumeroProfesseur);
  EXPECT_EQ(lu.NumeroEtablissementBase, l.NumeroEtablissement);
  EXPECT_EQ(lu.NumeroContraintes, l.NumeroContraintes);
  EXPECT_EQ(lu.NumeroMaquetteReleve, l.NumeroMaquette);
  EXPECT_EQ(lu.Couleur, cCouleurClasseParDefaut);
  EXPECT_EQ(lu.DatesSaisieOrientations[DSO_Avis], 1.0);
  EXPECT_TRUE(lu.PublierSaisieOrientations[PSO_DemandeFamille]);
  EXPECT_EQ(lu.SuffixePourGroupe, u"G");
  EXPECT_TRUE(lu.Visible);
  EXPECT_FALSE(lu.EstExtraitPostBac);
  EXPECT_EQ(contexte.Ecrire(u"CLASSE", &lu), hex);
}

TEST(NetTableTrv_Classe, ReglesSelonLaCommande) {
  TContexteMatieresEssai contexte(PMK_TARVIK, Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0}), DeclarerClasses);
  TBaseXiTrv* base = contexte.BaseXi.get();
  const TClasseEssaiLignes l = ClasseEssaiLignes(base);
  auto* net = dynamic_cast<TNetClasse*>(contexte.NetXi(u"CLASSE"));
  ASSERT_NE(net, nullptr);
  TypeClasse classe{};
  classe.Nom = u"5B";
  classe.NumeroEtablissementBase = l.NumeroEtablissement;
  classe.NumeroContraintes = l.NumeroContraintes;
  const uint32_t numero = CreerLigne(*base->XiClasse(), classe);
  TypeClasse vide{};
  vide.OrigineCreation = OCCL_Vide;
  vide.NumeroEtablissementBase = l.NumeroEtablissement;
  vide.NumeroContraintes = l.NumeroContraintes;
  const uint32_t numeroVide = CreerLigne(*base->XiClasse(), vide);
  base->XiClasse()->SetNumeroClasseVide(numeroVide);
  TypeNetClasse stocke{};
  IPtr<IResultat> erreur;
  // A modification needs the report template, a creation not; a class of
  // no level is written and read back with ident 0, whatever the mode.
  net->ConvertirVersNet(classe, stocke, erreur, numero, 1);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(MessagesErreur(erreur).find("TXiNiveau"), std::string::npos) << MessagesErreur(erreur);
  EXPECT_NE(MessagesErreur(erreur).find("TXiMaquetteReleve"), std::string::npos) << MessagesErreur(erreur);
  classe.NumeroMaquetteReleve = l.NumeroMaquette;
  net->ConvertirVersNet(classe, stocke, erreur, numero, 1);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  EXPECT_EQ(stocke.IdentNiveau, 0u);
  TypeClasse sansNiveau{};
  sansNiveau.NumeroNiveau = l.NumeroNiveau;
  net->ConvertirDepuisNet(stocke, sansNiveau, erreur, 1);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  EXPECT_EQ(sansNiveau.NumeroNiveau, 0u);
  classe.NumeroMaquetteReleve = 0;
  net->ConvertirVersNet(classe, stocke, erreur, numero, 0);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  // The built-in empty class has neither.
  net->ConvertirVersNet(vide, stocke, erreur, numeroVide, 1);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  // A deletion converts nothing.
  TypeClasse intact{};
  intact.Nom = u"X";
  stocke.Nom = u"Y";
  stocke.IdentNiveau = 999;
  net->ConvertirDepuisNet(stocke, intact, erreur, 2);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(intact.Nom, u"X");
  EXPECT_FALSE(intact.Visible);
  // Unknown enumeration bytes and missing required rows are reported; the
  // row still reads.
  TypeNetClasse abime{};
  abime.OrigineCreation = static_cast<TypeOrigineCreationClasse>(7);
  abime.GenreNotation = static_cast<TypeGenreNotation>(9);
  abime.IdentNiveau = 424242;
  net->ConvertirDepuisNet(abime, intact, erreur, 1);
  ASSERT_TRUE(erreur);
  const std::string messages = MessagesErreur(erreur);
  for (const char* texte : {"OrigineCreation", "GenreNotation", "TXiNiveau", "TXiEtablissementBase",
                            "TXiContraintesClasse", "TXiMaquetteReleve"})
    EXPECT_NE(messages.find(texte), std::string::npos) << texte << ": " << messages;
  EXPECT_EQ(intact.OrigineCreation, OCCL_Utilisateur);
  EXPECT_EQ(intact.GenreNotation, TypeGenreNotation::Aucun);
  EXPECT_EQ(intact.NumeroNiveau, 0u);
  EXPECT_TRUE(intact.Visible);
}

TEST(NetTableTrv_Classe, NotesAvantOnzeClasseDuPasseSeparee) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, Type_ProduitMorvaneKelsa::CreerVersion({10, 2}), DeclarerClasses);
  TBaseXiTrv* base = contexte.BaseXi.get();
  const TClasseEssaiLignes l = ClasseEssaiLignes(base);
  auto* net = dynamic_cast<TNetClasseVLMAvant11_0_0*>(contexte.NetXi(u"CLASSE"));
  ASSERT_NE(net, nullptr);
  auto* separation = dynamic_cast<TConvertisseurClasseHistorique*>(
      ConvertisseursNetXiTrv::Convertisseur(net, u"SeparationClasseHistoriqueVLM"));
  auto* dates = dynamic_cast<TConvertisseurClasseVLMDateConseils*>(
      ConvertisseursNetXiTrv::Convertisseur(net, u"C_Cvt_ClasseVLMDateConseils"));
  ASSERT_NE(separation, nullptr);
  ASSERT_NE(dates, nullptr);
  TListeProxiesServicesInvocables services;
  RecenserServiceClasse<TServiceClasseHistoriqueEssai, IServiceClasseHistorique>(services,
                                                                                base->XiClasseHistorique());
  base->SetServices(&services);

  TypeNetClasseVLMAvant11_0_0 stocke{};
  stocke.Ident = 31;
  stocke.Nom = TypeChaineCourte30Ansi(u"3B");
  stocke.GenreNotation = static_cast<uint8_t>(TypeGenreNotation::Semestrielle);
  stocke.IdentNiveau = l.IdentNiveau;
  stocke.IdentMaquetteReleve = l.IdentMaquette;
  EcrireChampEssai(stocke, offsetof(TypeNetClasseVLMAvant11_0_0, DatesConseil), TypeDatesConseil{10.0, 11.0, 12.0});
  stocke.Historique = true;
  const uint32_t contraintesAvant = base->XiContraintesClasse()->NbArticles();
  TypeClasse classe{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, classe, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_TRUE(Supports<IAbandonLectureArticle>(erreur));
  const uint32_t historique = base->XiClasseHistorique()->NumeroDeNom(u"3B", false);
  ASSERT_NE(historique, 0u);
  TypeClasseHistorique lue;
  base->XiClasseHistorique()->LireArticle(historique, lue);
  EXPECT_EQ(lue.NumeroNiveau, l.NumeroNiveau);
  const auto traduction = separation->TranslaterHistorique(31);
  EXPECT_EQ(traduction.Numero, lue.Ident);
  EXPECT_TRUE(traduction.Historique);
  EXPECT_EQ(separation->NumeroNiveau(31), l.NumeroNiveau);
  // A class of a past year gets no constraint set and no council date.
  EXPECT_EQ(base->XiContraintesClasse()->NbArticles(), contraintesAvant);
  EXPECT_TRUE(dates->Entrees().empty());

  // A current class stays, with a constraint set of its own, its council
  // dates noted and the built-in publications.
  stocke.Ident = 32;
  stocke.Historique = false;
  stocke.IdentNiveau = 0;
  net->ConvertirDepuisNet(stocke, classe, erreur, 0);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  EXPECT_EQ(classe.Nom, u"3B");
  EXPECT_EQ(base->XiContraintesClasse()->NbArticles(), contraintesAvant + 1);
  EXPECT_NE(classe.NumeroContraintes, 0u);
  EXPECT_TRUE(classe.EstExtrait);
  EXPECT_TRUE(classe.Visible);
  EXPECT_TRUE(classe.PublierBrevet);
  EXPECT_TRUE(classe.PublierCompetence);
  EXPECT_EQ(separation->TranslaterHistorique(32).Numero, 32u);
  EXPECT_FALSE(separation->TranslaterHistorique(32).Historique);
  ASSERT_EQ(dates->Entrees().size(), 2u);
  EXPECT_EQ(dates->Entrees()[0].Periode, pnSemestre1);
  EXPECT_EQ(dates->Entrees()[0].Date, 11.0);
  EXPECT_EQ(dates->Entrees()[1].Periode, pnSemestre2);
  EXPECT_EQ(dates->Entrees()[1].Date, 12.0);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Classe, DatesDeConseilApresLecture) {
  auto base = NouvelleBaseXiTrvEssai();
  TXiPeriodeNotation* periodes = base->XiPeriodeNotation();
  uint32_t numerosPeriodes[6];
  for (int i = 0; i < 6; ++i) {
    TypePeriodeNotation periode{};
    periode.Libelle = u"P" + IntToStr(i);
    numerosPeriodes[i] = CreerLigne(*periodes, periode);
    periodes->SetNumeroPeriodePredefinie(numerosPeriodes[i], static_cast<TypeGenrePeriodeNotation>(i));
  }
  auto classeDe = [&base](const Chaine& ANom) {
    TypeClasse classe{};
    classe.Nom = ANom;
    const uint32_t numero = CreerLigne(*base->XiClasse(), classe);
    return std::make_pair(numero, classe.Ident);
  };
  const auto trimestres = classeDe(u"T");
  const auto semestres = classeDe(u"S");
  const auto annee = classeDe(u"A");
  auto lien = [&base](uint32_t AClasse, uint32_t APeriode) {
    TypeRelationPeriodeNotationClasse relation{};
    relation.NumeroClasse = AClasse;
    relation.NumeroPeriodeNotation = APeriode;
    return CreerLigne(*base->XiRelationPeriodeNotationClasse(), relation);
  };
  const uint32_t t1 = lien(trimestres.first, numerosPeriodes[0]);
  const uint32_t t2 = lien(trimestres.first, numerosPeriodes[1]);
  const uint32_t t3 = lien(trimestres.first, numerosPeriodes[2]);
  const uint32_t s1 = lien(semestres.first, numerosPeriodes[3]);
  const uint32_t s2 = lien(semestres.first, numerosPeriodes[4]);
  const uint32_t a = lien(annee.first, numerosPeriodes[5]);

  TConvertisseurClasseVLMDateConseils convertisseur(base.get());
  convertisseur.AjouterClasse(trimestres.second, TypeGenreNotation::Trimestrielle, {100.0, 101.0, 102.0});
  convertisseur.AjouterClasse(semestres.second, TypeGenreNotation::Semestrielle, {200.0, 201.0, 202.0});
  convertisseur.AjouterClasse(annee.second, TypeGenreNotation::Annuelle, {300.0, 301.0, 302.0});
  // A class that was not loaded is skipped.
  convertisseur.AjouterClasse(9999, TypeGenreNotation::Annuelle, {1.0, 2.0, 3.0});
  convertisseur.TraiterPostLecture();
  auto date = [&base](uint32_t ALien) {
    TypeRelationPeriodeNotationClasse relation;
    base->XiRelationPeriodeNotationClasse()->LireArticle(ALien, relation);
    return relation.DateConseilSaisie;
  };
  EXPECT_EQ(date(t1), 101.0);
  EXPECT_EQ(date(t2), 102.0);
  EXPECT_EQ(date(t3), 100.0);
  EXPECT_EQ(date(s1), 201.0);
  EXPECT_EQ(date(s2), 202.0);
  EXPECT_EQ(date(a), 300.0);
}

TEST(NetTableTrv_Classe, EmploiDuTempsAvantSeizeContraintesPropres) {
  TContexteMatieresEssai contexte(PMK_QEL, Type_ProduitMorvaneKelsa::CreerVersion({15}), DeclarerClasses);
  TBaseXiTrv* base = contexte.BaseXi.get();
  const TClasseEssaiLignes l = ClasseEssaiLignes(base);
  base->XiProfesseur()->SetNumeroProfesseurVide(l.NumeroProfesseur);
  TypeProfesseur autre{};
  autre.Nom = u"Q";
  const uint32_t numeroAutre = CreerLigne(*base->XiProfesseur(), autre);
  auto* net = dynamic_cast<TNetClasseQELAvant1600*>(contexte.NetXi(u"CLASSE"));
  ASSERT_NE(net, nullptr);
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(net, u"SuppressionEtablissementQELAvantTarvik"));
  ConvertisseursNetXiTrv::AjouterTranslation(net, u"SuppressionEtablissementQELAvantTarvik", 77,
                                             l.IdentEtablissement);
  TypeNetClasseQELAvant1600 stocke{};
  stocke.Ident = 5;
  stocke.Nom = TypeChaineCourte16(u"4C");
  stocke.Infos = TypeChaineCourte40(u"infos");
  stocke.Effectif = 28;
  stocke.TravailEnDemiJournee = true;
  stocke.MaxHeuresParJour = 7;
  stocke.NombreHeuresEcourteesAuPlusTard = 2;
  stocke.IdentProfPrincipal = l.IdentProfesseur;
  stocke.IdentProfPrincipal2 = autre.Ident;
  stocke.IdentEtablissement = 77;
  const uint32_t avant = base->XiContraintesClasse()->NbArticles();
  TypeClasse premiere{}, seconde{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, premiere, erreur, 0);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  net->ConvertirDepuisNet(stocke, seconde, erreur, 0);
  EXPECT_EQ(base->XiContraintesClasse()->NbArticles(), avant + 2);
  ASSERT_NE(premiere.NumeroContraintes, 0u);
  EXPECT_NE(premiere.NumeroContraintes, seconde.NumeroContraintes);
  TypeContraintesClasse c1, c2;
  base->XiContraintesClasse()->LireArticle(premiere.NumeroContraintes, c1);
  base->XiContraintesClasse()->LireArticle(seconde.NumeroContraintes, c2);
  EXPECT_TRUE(c1.TravailEnDemiJournee);
  EXPECT_EQ(c1.MaxHeuresParJour, 7u);
  EXPECT_EQ(c1.NombreHeuresEcourteesAuPlusTard, 2u);
  EXPECT_EQ(c2.MaxHeuresParJour, 7u);
  EXPECT_EQ(premiere.Nom, u"4C");
  EXPECT_EQ(premiere.Infos, u"infos");
  EXPECT_EQ(premiere.Effectif, 28u);
  EXPECT_EQ(premiere.NumeroEtablissementBase, l.NumeroEtablissement);
  // The nameless teacher stands for none.
  EXPECT_EQ(premiere.NumeroProfPrincipal, 0u);
  EXPECT_EQ(premiere.NumeroProfPrincipal2, numeroAutre);
  // An establishment without translation is reported.
  stocke.IdentEtablissement = 78;
  net->ConvertirDepuisNet(stocke, seconde, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(MessagesErreur(erreur).find("TXiEtablissementBase"), std::string::npos);
  EXPECT_EQ(seconde.NumeroEtablissementBase, 0u);
}

TEST(NetTableTrv_Classe, BaseIntegreeAvantVingtSansClasses) {
  TContexteMatieresEssai contexte(PMK_TARVIK, Type_ProduitMorvaneKelsa::CreerVersion({19}), DeclarerClasses);
  EXPECT_EQ(contexte.NetXi(u"CLASSE"), nullptr);
}

TEST(NetTableTrv_Classe, ClasseVideTrouveeOuCreee) {
  auto base = NouvelleBaseXiTrvEssai();
  TXiClasse* table = base->XiClasse();
  TListeProxiesServicesInvocables services;
  RecenserServiceClasse<TServiceClasseEssai, IServiceClasse>(services, table);
  base->SetServices(&services);
  std::unique_ptr<TGestionnaireArticlesInitiauxClasse> gestionnaire(
      new TGestionnaireArticlesInitiauxClasse(base.get(), false));
  // While the server's copy is read nothing is created.
  gestionnaire->PreparerArticlesInitiaux(true);
  EXPECT_EQ(table->NbArticles(), 0u);
  EXPECT_EQ(table->GetNumeroClasseVide(), 0u);
  gestionnaire->PreparerArticlesInitiaux(false);
  ASSERT_EQ(table->NbArticles(), 1u);
  const uint32_t vide = table->GetNumeroClasseVide();
  ASSERT_NE(vide, 0u);
  TypeClasse lue;
  table->LireArticle(vide, lue);
  EXPECT_EQ(lue.OrigineCreation, OCCL_Vide);
  EXPECT_EQ(lue.Nom, u"");
  // Found again by its origin.
  table->SetNumeroClasseVide(0);
  gestionnaire->PreparerArticlesInitiaux(true);
  EXPECT_EQ(table->GetNumeroClasseVide(), vide);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Classe, ClasseVideAdopteeParSonNom) {
  auto base = NouvelleBaseXiTrvEssai();
  TXiClasse* table = base->XiClasse();
  TypeClasse classe;
  table->InitialiserArticle(classe);
  const uint32_t numero = CreerLigne(*table, classe);
  std::unique_ptr<TGestionnaireArticlesInitiauxClasse> gestionnaire(
      new TGestionnaireArticlesInitiauxClasse(base.get(), false));
  // Without a service nothing can be created, but a row of the empty name
  // is adopted.
  gestionnaire->PreparerArticlesInitiaux(false);
  EXPECT_EQ(table->GetNumeroClasseVide(), numero);
  table->LireArticle(numero, classe);
  EXPECT_EQ(classe.OrigineCreation, OCCL_Vide);
}

}  // namespace NetTableTrv_ClasseTest
