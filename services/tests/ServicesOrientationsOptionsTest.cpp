// The option combinations, the orientations and the pupils' orientation
// rows on a small school base. The option's speciality links go through the
// real link service; the services of the orientation's level and
// establishment links, of its specialities and of the option-establishment
// rows are recording doubles that do to their tables what the real ones
// would. The deletions' cascades in their order, no call for an empty list,
// the pupils' rows kept with the reference cleared, the rollback of the
// whole deletion when a callee refuses; the whole-row changes and the
// caller's record; the copy of a pupil's rows from one stage to the next,
// its partial result without success count and, with no transaction, the
// pupils done before a failing one staying done.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Exceptions.h"
#include "services/forecast/ImplServiceTrv_Option.h"
#include "services/forecast/ImplServiceTrv_Orientation.h"
#include "services/forecast/ImplServiceTrv_OrientationEleve.h"
#include "services/forecast/ImplServiceTrv_RelationSpecialiteOption.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Option.h"
#include "services/interfaces/ServiceTrv_Orientation.h"
#include "services/interfaces/ServiceTrv_OrientationEleve.h"
#include "services/interfaces/ServiceTrv_RelationOptionEtablissement.h"
#include "services/interfaces/ServiceTrv_RelationOrientationEtablissement.h"
#include "services/interfaces/ServiceTrv_RelationOrientationNiveau.h"
#include "services/interfaces/ServiceTrv_Specialite.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_Zone.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/forecast/TableTrv_RelationOptionEtablissement.h"
#include "tables/forecast/TableTrv_RelationOrientationEtablissement.h"
#include "tables/forecast/TableTrv_RelationOrientationNiveau.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"
#include "tables/forecast/TableTrv_Specialite.h"

namespace ServicesOrientationsOptionsTest {

using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;
using VN = std::vector<uint32_t>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

const Chaine cInexistant = u"Article inexistant";

class OrientationsOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TBaseXiTrv& base = Base();
    SimulerSuppressionTableau(DescriptionServiceRelationOptionEtablissement, base.XiRelationOptionEtablissement());
    SimulerSuppressionTableau(DescriptionServiceRelationOrientationNiveau, base.XiRelationOrientationNiveau());
    SimulerSuppressionTableau(DescriptionServiceSpecialite, base.XiSpecialite());
    SimulerSuppressionTableau(DescriptionServiceRelationOrientationEtablissement,
                              base.XiRelationOrientationEtablissement());
    CreerService<TServiceOption>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceOrientation>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceOrientationEleve>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationSpecialiteOption>(B.Liste(), &B.Base(), B.NetBase());
    Options = ServicesInvocables::Service<IServiceOption>(B.Liste());
    Orientations = ServicesInvocables::Service<IServiceOrientation>(B.Liste());
    Lignes = ServicesInvocables::Service<IServiceOrientationEleve>(B.Liste());
  }
  void TearDown() override {
    Options.reset();
    Orientations.reset();
    Lignes.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiOrientationEleve& XiLignes() const { return *Base().XiOrientationEleve(); }

  // A double whose array deletion removes the rows of its array (after the
  // result in the argument table) from ATable.
  void SimulerSuppressionTableau(const TDescriptionService& ADescription, TXiClientServeur_* ATable) {
    D.Simuler(ADescription, [&ADescription, ATable](int32_t ASlot, void* const* A) {
      if (Methode(ADescription, ASlot, u"SupprimerTableau"))
        for (const uint32_t n : Tableau(A, 1)) ASSERT_TRUE(ATable->Supprimer(n));
    });
  }
  void EchouerAuAppel(int32_t AAppel) {
    D.EchouerAuAppel(AAppel, [] { throw Exception(u"refusé"); });
  }

  uint32_t Eleve(const Chaine& ANom) { return B.CreerEleve(ANom, 0); }
  uint32_t Option(const Chaine& AOpt1) {
    TypeOption option{};
    option.Option1 = AOpt1;
    return LigneBrute(*Base().XiOption(), option);
  }
  uint32_t Orientation(const Chaine& ALibelle) {
    TypeOrientation orientation{};
    orientation.Libelle = ALibelle;
    return LigneBrute(*Base().XiOrientation(), orientation);
  }
  uint32_t Specialite(const Chaine& ALibelle, uint32_t AOrientation) {
    TypeSpecialite specialite{};
    specialite.Libelle = ALibelle;
    specialite.NumeroOrientation = AOrientation;
    return LigneBrute(*Base().XiSpecialite(), specialite);
  }
  uint32_t Zone(const Chaine& ALibelle) {
    TypeZone zone{};
    zone.Libelle = ALibelle;
    return LigneBrute(*Base().XiZone(), zone);
  }
  uint32_t Etablissement(const Chaine& ANom) {
    TypeEtablissement etablissement{};
    etablissement.Nom = ANom;
    return LigneBrute(*Base().XiEtablissement(), etablissement);
  }
  // A pupil's row of that stage and rank, through the table's checks.
  uint32_t Ligne(uint32_t AEleve, TypeGenreOrientation AGenre, uint32_t AOrdre, uint32_t AOrientation = 0,
                 uint32_t AOption = 0, const Chaine& ACommentaire = u"", uint32_t AZone = 0) {
    TypeOrientationEleve ligne;
    XiLignes().InitialiserArticle(ligne);
    ligne.NumeroEleve = AEleve;
    ligne.GenreOrientation = AGenre;
    ligne.Ordre = AOrdre;
    ligne.NumeroOrientation = AOrientation;
    ligne.NumeroOption = AOption;
    ligne.Commentaire = ACommentaire;
    ligne.NumeroZone = AZone;
    const uint32_t numero = XiLignes().Creer(ligne);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  TypeOrientationEleve LireLigne(uint32_t ANumero) const { return Lire(XiLignes(), ANumero); }
  // The pupil's rows of a stage, in rank order.
  VN LignesDe(uint32_t AEleve, TypeGenreOrientation AGenre) const {
    TCardinalDynArray numeros;
    XiLignes().NumerosOrientationsDEleve(AEleve, numeros);
    VN lignes;
    for (const uint32_t n : numeros)
      if (LireLigne(n).GenreOrientation == AGenre) lignes.push_back(n);
    return lignes;
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceOption> Options;
  IPtr<IServiceOrientation> Orientations;
  IPtr<IServiceOrientationEleve> Lignes;
};

// ---- options

TEST_F(OrientationsOptions, OptionCreeeEtRemplaceeAvecLIdentStocke) {
  uint32_t option = 0;
  Options->Creer(u"Latin", u"Grec", u"", option);
  const TypeOption creee = Lire(*Base().XiOption(), option);
  EXPECT_EQ(creee.Option1, u"Latin");
  EXPECT_EQ(creee.Option2, u"Grec");
  EXPECT_EQ(creee.Option3, u"");
  EXPECT_NE(creee.Ident, 0u);

  // The caller's record receives the stored ident, whatever it held.
  TypeOption nouvelle{};
  nouvelle.Ident = creee.Ident + 1000;
  nouvelle.Option1 = u"Latin";
  nouvelle.Option2 = u"Chinois";
  Options->Modifier(option, nouvelle);
  EXPECT_EQ(nouvelle.Ident, creee.Ident);
  const TypeOption lue = Lire(*Base().XiOption(), option);
  EXPECT_EQ(lue.Ident, creee.Ident);
  EXPECT_EQ(lue.Option2, u"Chinois");

  const std::string avant = TBaseServicesEssai::Etat({Base().XiOption()});
  for (const uint32_t absente : {0u, 999u}) {
    SCOPED_TRACE(absente);
    nouvelle.Ident = 7;
    EXPECT_THROW(Options->Modifier(absente, nouvelle), EExceptionArticleInexistant);
    EXPECT_EQ(nouvelle.Ident, 7u);
  }
  EXPECT_EQ(TBaseServicesEssai::Etat({Base().XiOption()}), avant);
}

class Options_ : public OrientationsOptions {
 protected:
  // Option O with two speciality links, the first offered by an
  // establishment; two pupils whose rows name O, one row naming another
  // option.
  void SetUp() override {
    OrientationsOptions::SetUp();
    TBaseXiTrv& base = Base();
    O = Option(u"Latin");
    Autre = Option(u"Grec");
    const uint32_t orientation = Orientation(u"Seconde générale");
    const uint32_t s1 = Specialite(u"S1", orientation);
    const uint32_t s2 = Specialite(u"S2", orientation);
    TypeRelationSpecialiteOption lien{};
    lien.NumeroOption = O;
    lien.NumeroSpecialite = s1;
    L1 = LigneBrute(*base.XiRelationSpecialiteOption(), lien);
    lien.NumeroSpecialite = s2;
    L2 = LigneBrute(*base.XiRelationSpecialiteOption(), lien);
    lien.NumeroOption = Autre;
    LAutre = LigneBrute(*base.XiRelationSpecialiteOption(), lien);
    TypeRelationOptionEtablissement offre{};
    offre.NumeroRelationSpecialiteOption = L1;
    offre.NumeroEtablissement = Etablissement(u"Lycée");
    Offre = LigneBrute(*base.XiRelationOptionEtablissement(), offre);
    E1 = Eleve(u"Un");
    E2 = Eleve(u"Deux");
    R1 = Ligne(E1, CO_DemandeFamilleT2, 1, orientation, O, u"premier");
    R2 = Ligne(E1, CO_DemandeFamilleT2, 2, orientation, Autre);
    R3 = Ligne(E2, CO_AvisConseil, 1, 0, O);
  }
  std::string Etat() const {
    TBaseXiTrv& base = Base();
    return TBaseServicesEssai::Etat({base.XiOption(), base.XiRelationSpecialiteOption(),
                                     base.XiRelationOptionEtablissement(), base.XiOrientationEleve()});
  }

  uint32_t O = 0, Autre = 0, L1 = 0, L2 = 0, LAutre = 0, Offre = 0, E1 = 0, E2 = 0, R1 = 0, R2 = 0, R3 = 0;
};

TEST_F(Options_, SupprimerRetireLOptionDesLignesDesElevesEtGardeLesLignes) {
  const TypeOrientationEleve avant1 = LireLigne(R1);
  Options->Supprimer(O);
  EXPECT_EQ(D.Journal(), (V{"IServiceRelationOptionEtablissement.SupprimerTableau([" + N(Offre) + "],0)"}));
  TBaseXiTrv& base = Base();
  EXPECT_FALSE(base.XiOption()->ArticleExiste(O));
  EXPECT_TRUE(base.XiOption()->ArticleExiste(Autre));
  EXPECT_FALSE(base.XiRelationSpecialiteOption()->ArticleExiste(L1));
  EXPECT_FALSE(base.XiRelationSpecialiteOption()->ArticleExiste(L2));
  EXPECT_TRUE(base.XiRelationSpecialiteOption()->ArticleExiste(LAutre));
  EXPECT_FALSE(base.XiRelationOptionEtablissement()->ArticleExiste(Offre));
  // Every row kept, only the option cleared.
  for (const uint32_t r : {R1, R3}) {
    ASSERT_TRUE(XiLignes().ArticleExiste(r));
    EXPECT_EQ(LireLigne(r).NumeroOption, 0u);
  }
  const TypeOrientationEleve apres1 = LireLigne(R1);
  EXPECT_EQ(apres1.Ident, avant1.Ident);
  EXPECT_EQ(apres1.NumeroOrientation, avant1.NumeroOrientation);
  EXPECT_EQ(apres1.Commentaire, u"premier");
  EXPECT_EQ(LireLigne(R2).NumeroOption, Autre);
}

TEST_F(Options_, UnRefusDefaitToutLaSuppression) {
  const std::string avant = Etat();
  EchouerAuAppel(1);
  EXPECT_EQ(MessageDe([&] { Options->Supprimer(O); }), u"refusé");
  EXPECT_EQ(Etat(), avant);
  // Without the option, nothing changes.
  EchouerAuAppel(0);
  for (const uint32_t absente : {0u, 999u}) {
    SCOPED_TRACE(absente);
    EXPECT_THROW(Options->Supprimer(absente), EExceptionArticleInexistant);
    EXPECT_EQ(Etat(), avant);
  }
}

TEST_F(Options_, SansLienNiLigneAucunAppel) {
  const uint32_t seule = Option(u"Russe");
  Options->Supprimer(seule);
  EXPECT_EQ(D.NombreAppels(), 0);
  EXPECT_FALSE(Base().XiOption()->ArticleExiste(seule));
}

TEST_F(Options_, SupprimerTableauCompteLesReussites) {
  const uint32_t a = Option(u"A");
  const uint32_t c = Option(u"C");
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Options->SupprimerTableau({a, 999, c}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (VN{999}));
  EXPECT_FALSE(Base().XiOption()->ArticleExiste(a));
  EXPECT_FALSE(Base().XiOption()->ArticleExiste(c));

  // The first failure stops the array: the one before stays deleted.
  const uint32_t x = Option(u"X");
  const uint32_t z = Option(u"Z");
  EXPECT_THROW(Options->SupprimerTableau({x, 999, z}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_FALSE(Base().XiOption()->ArticleExiste(x));
  EXPECT_TRUE(Base().XiOption()->ArticleExiste(z));
  EXPECT_FALSE(Options->SupprimerTableau({z}, OOT_ContinuerSiErreur));
}

// ---- orientations

TEST_F(OrientationsOptions, OrientationCreeeEtRemplaceeAvecLIdentStocke) {
  uint32_t orientation = 0;
  Orientations->Creer(u"CAP", CycleCourt, orientation);
  const TypeOrientation creee = Lire(*Base().XiOrientation(), orientation);
  EXPECT_EQ(creee.Libelle, u"CAP");
  EXPECT_EQ(creee.Cycle, CycleCourt);

  TypeOrientation nouvelle{};
  nouvelle.Ident = 0;
  nouvelle.Libelle = u"Seconde professionnelle";
  nouvelle.Cycle = CycleLong;
  Orientations->Modifier(orientation, nouvelle);
  EXPECT_EQ(nouvelle.Ident, creee.Ident);
  const TypeOrientation lue = Lire(*Base().XiOrientation(), orientation);
  EXPECT_EQ(lue.Ident, creee.Ident);
  EXPECT_EQ(lue.Libelle, u"Seconde professionnelle");
  EXPECT_EQ(lue.Cycle, CycleLong);
  EXPECT_THROW(Orientations->Modifier(999, nouvelle), EExceptionArticleInexistant);
}

class Orientations_ : public OrientationsOptions {
 protected:
  // Orientation R with two level links, one speciality and one
  // establishment link; pupils' rows naming it, one naming another.
  void SetUp() override {
    OrientationsOptions::SetUp();
    TBaseXiTrv& base = Base();
    R = Orientation(u"Seconde générale");
    Autre = Orientation(u"CAP");
    TypeRelationOrientationNiveau niveau{};
    niveau.NumeroOrientation = R;
    niveau.NumeroNiveau = 1;
    N1 = LigneBrute(*base.XiRelationOrientationNiveau(), niveau);
    niveau.NumeroNiveau = 2;
    N2 = LigneBrute(*base.XiRelationOrientationNiveau(), niveau);
    niveau.NumeroOrientation = Autre;
    NAutre = LigneBrute(*base.XiRelationOrientationNiveau(), niveau);
    S = Specialite(u"S", R);
    SAutre = Specialite(u"S", Autre);
    TypeRelationOrientationEtablissement etablissement{};
    etablissement.NumeroOrientation = R;
    etablissement.NumeroEtablissement = Etablissement(u"Lycée");
    Et = LigneBrute(*base.XiRelationOrientationEtablissement(), etablissement);
    E1 = Eleve(u"Un");
    L1 = Ligne(E1, CO_DemandeFamilleT3, 1, R, 0, u"vœu 1");
    L2 = Ligne(E1, CO_DemandeFamilleT3, 2, Autre);
    L3 = Ligne(E1, CO_DecisionConseil, 1, R);
  }
  std::string Etat() const {
    TBaseXiTrv& base = Base();
    return TBaseServicesEssai::Etat({base.XiOrientation(), base.XiRelationOrientationNiveau(), base.XiSpecialite(),
                                     base.XiRelationOrientationEtablissement(), base.XiOrientationEleve()});
  }

  uint32_t R = 0, Autre = 0, N1 = 0, N2 = 0, NAutre = 0, S = 0, SAutre = 0, Et = 0, E1 = 0, L1 = 0, L2 = 0, L3 = 0;
};

TEST_F(Orientations_, SupprimerDansLOrdreEtLignesGardees) {
  Orientations->Supprimer(R, false);
  EXPECT_EQ(D.Journal(), (V{
                             "IServiceRelationOrientationNiveau.SupprimerTableau([" + N(N1) + "," + N(N2) + "],0)",
                             "IServiceSpecialite.SupprimerTableau([" + N(S) + "],0)",
                             "IServiceRelationOrientationEtablissement.SupprimerTableau([" + N(Et) + "],0)",
                         }));
  TBaseXiTrv& base = Base();
  EXPECT_FALSE(base.XiOrientation()->ArticleExiste(R));
  EXPECT_TRUE(base.XiRelationOrientationNiveau()->ArticleExiste(NAutre));
  EXPECT_TRUE(base.XiSpecialite()->ArticleExiste(SAutre));
  for (const uint32_t l : {L1, L3}) {
    ASSERT_TRUE(XiLignes().ArticleExiste(l));
    EXPECT_EQ(LireLigne(l).NumeroOrientation, 0u);
  }
  EXPECT_EQ(LireLigne(L1).Commentaire, u"vœu 1");
  EXPECT_EQ(LireLigne(L2).NumeroOrientation, Autre);
}

TEST_F(Orientations_, UnRefusAChaqueEtapeDefaitTout) {
  const std::string avant = Etat();
  for (int32_t k = 1; k <= 3; ++k) {
    SCOPED_TRACE("refus à l'appel " + std::to_string(k));
    const int32_t debut = D.NombreAppels();
    EchouerAuAppel(debut + k);
    EXPECT_EQ(MessageDe([&] { Orientations->Supprimer(R, true); }), u"refusé");
    EXPECT_EQ(D.NombreAppels() - debut, k);
    EXPECT_EQ(Etat(), avant);
  }
  EchouerAuAppel(0);
  for (const uint32_t absente : {0u, 999u}) {
    SCOPED_TRACE(absente);
    const int32_t debut = D.NombreAppels();
    EXPECT_THROW(Orientations->Supprimer(absente, false), EExceptionArticleInexistant);
    EXPECT_EQ(D.NombreAppels(), debut);
    EXPECT_EQ(Etat(), avant);
  }
}

TEST_F(Orientations_, SansNiveauSpecialiteNiEtablissementAucunAppel) {
  const uint32_t seule = Orientation(u"Apprentissage");
  const uint32_t ligne = Ligne(E1, CO_DecisionDefinitive, 1, seule);
  Orientations->Supprimer(seule, false);
  EXPECT_EQ(D.NombreAppels(), 0);
  EXPECT_FALSE(Base().XiOrientation()->ArticleExiste(seule));
  EXPECT_EQ(LireLigne(ligne).NumeroOrientation, 0u);
}

TEST_F(Orientations_, SupprimerTableauCompteLesReussites) {
  const uint32_t seule = Orientation(u"Apprentissage");
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Orientations->SupprimerTableau({seule, 0, R}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (VN{0}));
  EXPECT_FALSE(Base().XiOrientation()->ArticleExiste(seule));
  EXPECT_FALSE(Base().XiOrientation()->ArticleExiste(R));
  EXPECT_EQ(D.NombreAppels(), 3);
}

// ---- pupils' orientation rows

TEST_F(OrientationsOptions, CreerVerifieLEleve) {
  const uint32_t eleve = Eleve(u"Un");
  uint32_t ligne = 0;
  Lignes->Creer(eleve, CO_DemandeFamilleT2, 2, OSO_Internet, ligne);
  const TypeOrientationEleve creee = LireLigne(ligne);
  EXPECT_EQ(creee.NumeroEleve, eleve);
  EXPECT_EQ(creee.GenreOrientation, CO_DemandeFamilleT2);
  EXPECT_EQ(creee.Ordre, 2u);
  EXPECT_EQ(creee.OrigineSaisie, OSO_Internet);
  EXPECT_EQ(creee.NumeroOrientation, 0u);

  const std::string avant = TBaseServicesEssai::Etat({&XiLignes()});
  for (const uint32_t absent : {0u, 999u}) {
    SCOPED_TRACE(absent);
    uint32_t autre = 77;
    EXPECT_THROW(Lignes->Creer(absent, CO_DemandeFamilleT2, 1, OSO_Internet, autre), EExceptionArticleInexistant);
    EXPECT_EQ(TBaseServicesEssai::Etat({&XiLignes()}), avant);
  }
}

TEST_F(OrientationsOptions, ModifierLaisseLEnregistrementDeLAppelant) {
  const uint32_t eleve = Eleve(u"Un");
  const uint32_t orientation = Orientation(u"CAP");
  const uint32_t ligne = Ligne(eleve, CO_AvisConseil, 1);
  const uint32_t ident = LireLigne(ligne).Ident;
  TypeOrientationEleve nouvelle = LireLigne(ligne);
  nouvelle.Ident = ident + 500;
  nouvelle.NumeroOrientation = orientation;
  nouvelle.Commentaire = u"à revoir";
  nouvelle.AvisConseil = AVO_Reserve;
  Lignes->Modifier(ligne, nouvelle);
  EXPECT_EQ(nouvelle.Ident, ident + 500);
  const TypeOrientationEleve lue = LireLigne(ligne);
  EXPECT_EQ(lue.Ident, ident);
  EXPECT_EQ(lue.NumeroOrientation, orientation);
  EXPECT_EQ(lue.Commentaire, u"à revoir");
  EXPECT_EQ(lue.AvisConseil, AVO_Reserve);
  EXPECT_THROW(Lignes->Modifier(999, nouvelle), EExceptionArticleInexistant);

  const uint32_t zone = Zone(u"Nord");
  Lignes->ModifierZone(ligne, zone);
  EXPECT_EQ(LireLigne(ligne).NumeroZone, zone);
  Lignes->ModifierZone(ligne, 0);
  EXPECT_EQ(LireLigne(ligne).NumeroZone, 0u);
  EXPECT_THROW(Lignes->ModifierZone(999, zone), EExceptionArticleInexistant);

  EXPECT_THROW(Lignes->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Lignes->Supprimer(999), EExceptionArticleInexistant);
  Lignes->Supprimer(ligne);
  EXPECT_FALSE(XiLignes().ArticleExiste(ligne));
  EXPECT_EQ(D.NombreAppels(), 0);
}

class Report : public OrientationsOptions {
 protected:
  // The copied content of a row, as one text.
  std::string Contenu(uint32_t ALigne) const {
    const TypeOrientationEleve l = LireLigne(ALigne);
    return N(l.Ordre) + " o" + N(l.NumeroOrientation) + " s" + N(l.NumeroSpecialite) + " e" + N(l.NumeroEtablissement) +
           " p" + N(l.NumeroOption) + " \"" + VersUtf8(l.Commentaire) + "\" z" + N(l.NumeroZone) + " a" +
           N(l.AvisConseil) + " i" + N(l.OrigineSaisie) + " \"" + VersUtf8(l.AvisDetaille) + "\"";
  }
  // Every field of a source row set.
  uint32_t Avis(uint32_t AEleve, uint32_t AOrdre, const Chaine& ACommentaire, uint32_t AZone) {
    const uint32_t ligne = Ligne(AEleve, CO_AvisConseil, AOrdre, Orientation(ACommentaire), 0, ACommentaire, AZone);
    TypeOrientationEleve l = LireLigne(ligne);
    l.NumeroSpecialite = Specialite(u"S", l.NumeroOrientation);
    l.NumeroEtablissement = Etablissement(ACommentaire);
    l.NumeroOption = Option(ACommentaire);
    l.AvisConseil = AVO_Favorable;
    l.OrigineSaisie = OSO_Viramel;
    l.AvisDetaille = u"détail " + ACommentaire;
    EXPECT_TRUE(XiLignes().Modifier(ligne, l));
    return ligne;
  }
  std::string Etat() const { return TBaseServicesEssai::Etat({&XiLignes()}); }
};

TEST_F(Report, AvisDuConseilCopiesEnDecisionsDeRangs1Et2) {
  const uint32_t e1 = Eleve(u"Un");
  const uint32_t sansAvis = Eleve(u"Deux");
  const uint32_t a2 = Avis(e1, 2, u"second", Zone(u"Sud"));
  const uint32_t a1 = Avis(e1, 1, u"premier", Zone(u"Nord"));
  // The pupil without opinion has a family request, left alone.
  const uint32_t demande = Ligne(sansAvis, CO_DemandeFamilleT3, 1, Orientation(u"CAP"));
  const std::string demandeAvant = Contenu(demande);

  const IPtr<IResultat> resultat = Lignes->ReporterOrientationTableauElevesDeType1VersType2(
      {e1, sansAvis}, CO_AvisConseil, CO_DecisionConseil, OOT_ContinuerSiErreurRetourSucces);
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_TRUE(partiel);
  // Done elements are not counted.
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(partiel->NombreErreurs(), 0);
  EXPECT_FALSE(resultat->EstErreur());

  const VN decisions = LignesDe(e1, CO_DecisionConseil);
  ASSERT_EQ(decisions.size(), 2u);
  EXPECT_EQ(Contenu(decisions[0]), Contenu(a1));
  EXPECT_EQ(Contenu(decisions[1]), Contenu(a2));
  EXPECT_EQ(LireLigne(decisions[0]).NumeroEleve, e1);
  // The opinions are as they were.
  EXPECT_EQ(LignesDe(e1, CO_AvisConseil), (VN{a1, a2}));
  EXPECT_TRUE(LignesDe(sansAvis, CO_DecisionConseil).empty());
  EXPECT_EQ(Contenu(demande), demandeAvant);
  EXPECT_EQ(D.NombreAppels(), 0);
}

TEST_F(Report, LignesExistantesReecritesEtLignesAuDelaGardees) {
  const uint32_t e = Eleve(u"Un");
  // Opinions of ranks 3 and 5: the first goes to rank 1, the second to 2.
  const uint32_t a3 = Avis(e, 3, u"premier", 0);
  const uint32_t a5 = Avis(e, 5, u"second", 0);
  const uint32_t d1 = Ligne(e, CO_DecisionConseil, 1, 0, 0, u"ancienne");
  const uint32_t d3 = Ligne(e, CO_DecisionConseil, 3, 0, 0, u"au-delà");
  const std::string d3Avant = Contenu(d3);
  EXPECT_FALSE(Lignes->ReporterOrientationTableauElevesDeType1VersType2({e}, CO_AvisConseil, CO_DecisionConseil,
                                                                        OOT_ContinuerSiErreur));
  const VN decisions = LignesDe(e, CO_DecisionConseil);
  ASSERT_EQ(decisions.size(), 3u);
  // The rank-1 row written over, kept as it is a row.
  EXPECT_EQ(decisions[0], d1);
  EXPECT_EQ(Contenu(d1), "1" + Contenu(a3).substr(1));
  EXPECT_EQ(Contenu(decisions[1]), "2" + Contenu(a5).substr(1));
  EXPECT_EQ(decisions[2], d3);
  EXPECT_EQ(Contenu(d3), d3Avant);
}

TEST_F(Report, SansTransactionLesElevesAvantLEchecRestentChanges) {
  const uint32_t e1 = Eleve(u"Un");
  const uint32_t e2 = Eleve(u"Deux");
  const uint32_t e3 = Eleve(u"Trois");
  const uint32_t a1 = Avis(e1, 1, u"un", 0);
  // Pupil 2's opinion, made without the table's checks, names a zone that
  // does not exist: the table refuses its decision.
  TypeOrientationEleve avis2 = LireLigne(Avis(e2, 1, u"deux", 0));
  avis2.Ordre = 2;
  avis2.NumeroZone = 999;
  LigneBrute(XiLignes(), avis2);
  const uint32_t a3 = Avis(e3, 1, u"trois", 0);

  try {
    Lignes->ReporterOrientationTableauElevesDeType1VersType2({e1, e2, e3}, CO_AvisConseil, CO_DecisionConseil,
                                                             OOT_AnnulerSiErreur);
    ADD_FAILURE() << "aucune exception";
  } catch (EResultat& e) {
    const IPtr<IResultatOperationTableau> partiel = Partiel(e.GetResultat());
    ASSERT_TRUE(partiel);
    EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (VN{e2}));
    EXPECT_EQ(partiel->NombreReussites(), 0);
  }
  // Pupil 1 stays changed, pupil 3 was not tried.
  const VN decisions1 = LignesDe(e1, CO_DecisionConseil);
  ASSERT_EQ(decisions1.size(), 1u);
  EXPECT_EQ(Contenu(decisions1[0]), Contenu(a1));
  EXPECT_TRUE(LignesDe(e3, CO_DecisionConseil).empty());

  // Without stopping, pupil 3 is done and pupil 2 listed.
  const IPtr<IResultatOperationTableau> partiel = Partiel(Lignes->ReporterOrientationTableauElevesDeType1VersType2(
      {e1, e2, e3}, CO_AvisConseil, CO_DecisionConseil, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (VN{e2}));
  EXPECT_EQ(partiel->NombreReussites(), 0);
  const VN decisions3 = LignesDe(e3, CO_DecisionConseil);
  ASSERT_EQ(decisions3.size(), 1u);
  EXPECT_EQ(Contenu(decisions3[0]), Contenu(a3));
  EXPECT_EQ(LignesDe(e1, CO_DecisionConseil), decisions1);
}

}  // namespace ServicesOrientationsOptionsTest
