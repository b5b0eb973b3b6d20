#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "domain/OutilsCurseur.h"
#include "domain/VlmEleve.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "foundation/ArrayOfCardinal.h"
#include "platform/DateHeure.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Service.h"

namespace TEleveTest {

using OutilsCurseur::NumeroCourant;
using G = TypeGenreRessource;

const TDateTime cDebutAnnee = EncodeDate(2025, 9, 1);
const TDateTime cFinAnnee = EncodeDate(2026, 7, 3);

std::string Liste(const TypeListeCardinal& AListe) { return TexteTableauEssai(AListe.VersTableau()); }

uint32_t EleveNe(TBaseCouranteEssai& ABase, const char16_t* ANom, const char16_t* APrenom, TDateTime ANaissance) {
  TypeEleve eleve{};
  eleve.Nom = ANom;
  eleve.Prenom = APrenom;
  eleve.InfoNaissance.Date = ANaissance;
  return CreerLigne(*ABase->XiEleve(), eleve);
}

TypeEleve Cle(const char16_t* ANom, const char16_t* APrenom, TDateTime ANaissance) {
  TypeEleve eleve{};
  eleve.Nom = ANom;
  eleve.Prenom = APrenom;
  eleve.InfoNaissance.Date = ANaissance;
  return eleve;
}

TEST(TEleve, IneValid) {
  const struct {
    const char16_t* Ine;
    bool Valide;
  } cas[] = {{u"", false}, {u"  \t\r\n", false}, {u"\x01\x1F ", false}, {u"x", true}, {u" 1234567890A ", true}};
  for (const auto& c : cas) EXPECT_EQ(TEleve::IneValid(c.Ine), c.Valide) << VersUtf8(c.Ine);
}

TEST(TEleve, GetArticleNumeroExactSurNomPrenomEtNaissance) {
  TBaseCouranteEssai base(0);
  const uint32_t premier = EleveNe(base, u"DUPONT", u"Jean", EncodeDate(2012, 3, 4));
  const uint32_t second = EleveNe(base, u"DUPONT", u"Jean", EncodeDate(2013, 5, 6));
  const struct {
    const char* Nom;
    TypeEleve Cle;
    uint32_t Attendu;
  } cas[] = {
      {"premier homonyme", Cle(u"DUPONT", u"Jean", EncodeDate(2012, 3, 4)), premier},
      {"second homonyme", Cle(u"DUPONT", u"Jean", EncodeDate(2013, 5, 6)), second},
      {"autre date", Cle(u"DUPONT", u"Jean", EncodeDate(2014, 1, 1)), 0},
      {"autre prénom", Cle(u"DUPONT", u"Jeanne", EncodeDate(2012, 3, 4)), 0},
      {"autre casse", Cle(u"Dupont", u"Jean", EncodeDate(2012, 3, 4)), 0},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(TEleve::GetArticleNumero(c.Cle), c.Attendu) << c.Nom;
    EXPECT_EQ(TEleve::GetArticleNumero(0, c.Cle), c.Attendu) << c.Nom;
  }
  // A base number without base object finds nobody.
  EXPECT_EQ(TEleve::GetArticleNumero(7, Cle(u"DUPONT", u"Jean", EncodeDate(2012, 3, 4))), 0u);
}

// Two classes and a group shared by pupils of both; services of the group's
// part of class C1, of the whole group and of class C1.
struct TEcoleServices {
  TEcoleServices() : B(0) {
    C1 = B.Classe(u"3A");
    C2 = B.Classe(u"3B");
    G1 = B.Groupe(u"Latin");
    A = B.Eleve(u"A");
    Bb = B.Eleve(u"B");
    C = B.Eleve(u"C");
    B.Appartenance(G::Classe, C1, A, cDebutAnnee, cFinAnnee);
    B.Appartenance(G::Classe, C2, Bb, cDebutAnnee, cFinAnnee);
    // C is in C1 only from February.
    B.Appartenance(G::Classe, C1, C, EncodeDate(2026, 2, 1), cFinAnnee);
    for (uint32_t eleve : {A, Bb, C}) B.Appartenance(G::Groupe, G1, eleve, cDebutAnnee, cFinAnnee);
    TypeMatiere matiere{};
    matiere.Libelle = u"Latin";
    M1 = CreerLigne(*B->XiMatiere(), matiere);
    matiere.Libelle = u"Anglais";
    M2 = CreerLigne(*B->XiMatiere(), matiere);
    SG = Service(GS_Matiere, M1, 0, G1, 0);
    SP1 = Service(GS_Matiere, M1, C1, G1, SG);
    SC1 = Service(GS_Matiere, M2, C1, 0, 0);
    SS = Service(GS_SousMatiere, M2, C1, 0, SC1);
  }
  uint32_t Service(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe, uint32_t APere) {
    TXiService& services = *B->XiService();
    TypeService service{};
    service.Ident = services.NouvelIdent();
    service.GenreService = AGenre;
    service.NumeroMatiere = AMatiere;
    service.NumeroClasse = AClasse;
    service.NumeroGroupe = AGroupe;
    service.IdentServicePere = APere == 0 ? service.Ident : services.GetIdentDeNumero(APere);
    return services.CreerArticle(service);
  }
  TBaseCouranteEssai B;
  uint32_t C1, C2, G1, A, Bb, C, M1, M2, SG, SP1, SC1, SS;
};

TEST(TEleve, ElevesDUnService) {
  TEcoleServices e;
  const TDateTime janvier = EncodeDate(2026, 1, 31);
  const struct {
    const char* Nom;
    uint32_t Service;
    TDateTime Debut, Fin;
    const char* Attendu;
  } cas[] = {
      {"partie de groupe de C1, l'année", e.SP1, cDebutAnnee, cFinAnnee, "[1,3]"},
      {"partie de groupe de C1, avant février", e.SP1, cDebutAnnee, janvier, "[1]"},
      {"groupe entier", e.SG, cDebutAnnee, cFinAnnee, "[1,2,3]"},
      {"classe", e.SC1, cDebutAnnee, cFinAnnee, "[1,3]"},
      {"service absent", 99, cDebutAnnee, cFinAnnee, "[]"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Liste(TEleve::ListeElevesDuServiceNumero(c.Service, c.Debut, c.Fin)), c.Attendu) << c.Nom;
}

TEST(TEleve, ServicesPeresLaissentLEleveCourant) {
  TEcoleServices e;
  e.B->XiEleve()->GestionCourant()->Acceder(e.Bb);
  const TypeListeCardinal services = TEleve::ListeNumeroServicesPeresEleve(e.A, cDebutAnnee, cFinAnnee);
  // The class part of the group service and the class's subject service,
  // ascending; the sub-subject service left out.
  EXPECT_EQ(Liste(services), TexteTableauEssai({e.SP1, e.SC1}));
  EXPECT_EQ(NumeroCourant(e.B->XiEleve()), e.A);
  EXPECT_EQ(NumeroCourant(e.B->XiService()), 0u);
}

TEST(TEleve, MatiereDansLesServicesDeLEleve) {
  TEcoleServices e;
  EXPECT_TRUE(TEleve::TrouverMatiereDansServicesDeLEleve(e.M2, e.A));
  EXPECT_TRUE(TEleve::TrouverMatiereDansServicesDeLEleve(e.M1, e.A));
  // B's class has no service, and the group's part is C1's.
  EXPECT_FALSE(TEleve::TrouverMatiereDansServicesDeLEleve(e.M1, e.Bb));
  EXPECT_FALSE(TEleve::TrouverMatiereDansServicesDeLEleve(e.M2, e.Bb));
  const TCardinalDynArray services = TEleve::ListeServicesDansLaMatiereNumeroPourEleveNumero(e.M2, e.A);
  // The sub-subject service is not a subject service.
  EXPECT_EQ(TexteTableauEssai(services), TexteTableauEssai({e.SC1}));
}

TEST(TEleve, OptionLangueRegionale) {
  TBaseCouranteEssai base(0);
  TypeEleve eleve{};
  eleve.Nom = u"Avec";
  eleve.Prenom = u"Option";
  eleve.OptionLangueRegionaleA2 = true;
  const uint32_t avec = CreerLigne(*base->XiEleve(), eleve);
  const uint32_t sans = base.Eleve(u"Sans");
  EXPECT_EQ(VersUtf8(TEleve::StrOptionLangueRegionaleActive(avec)), "O");
  EXPECT_EQ(VersUtf8(TEleve::StrOptionLangueRegionaleActive(sans)), "N");
  EXPECT_EQ(Liste(TEleve::ListeDesElevesDuTableauAvecOptionLangueRegionale({sans, avec, avec})),
            TexteTableauEssai({avec, avec}));
  EXPECT_EQ(VersUtf8(TEleve::StrNomEtPrenom(avec)), "Avec Option");
  // The readings that raise the missing-article exception.
  EXPECT_THROW(TEleve::StrOptionLangueRegionaleActive(99), EExceptionArticleInexistant);
  EXPECT_THROW(TEleve::StrNomEtPrenom(99), EExceptionArticleInexistant);
  EXPECT_THROW(TEleve::ListeDesElevesDuTableauAvecOptionLangueRegionale({avec, 99}), EExceptionArticleInexistant);
}

TEST(TEleve, CodeEtablissementPrincipal) {
  TBaseCouranteEssai base(0);
  EXPECT_EQ(VersUtf8(TEleve::StrCodeEtabl(TypeEleve{})), "");
  TypeEtablissement etablissement{};
  etablissement.NumeroRNE = u"0750001A";
  const uint32_t numero = CreerLigne(*base->XiEtablissement(), etablissement);
  TypeEtablissementBase etablissementBase{};
  etablissementBase.Rang = Et_Principal;
  etablissementBase.NumeroEtablissement = numero;
  CreerLigne(*base->XiEtablissementBase(), etablissementBase);
  EXPECT_EQ(VersUtf8(TEleve::StrCodeEtabl(TypeEleve{})), "0750001A");
}

TEST(VlmEleve, TousLesElevesEtAccesParIdentEtNumeroNational) {
  TBaseCouranteEssai base(0);
  const uint32_t a = base.Eleve(u"A");
  TypeEleve eleve{};
  eleve.Nom = u"B";
  eleve.NumeroNational = u"123456789AB";
  const uint32_t b = CreerLigne(*base->XiEleve(), eleve);
  TArrayOfCardinal tous;
  tous.Ajouter(77);
  EXPECT_EQ(VlmEleve::TousLesEleves(tous), 2);
  EXPECT_EQ(TexteTableauEssai(tous.VersTableau()), TexteTableauEssai({a, b}));

  TXiEleve* eleves = base->XiEleve();
  eleves->GestionCourant()->Acceder(a);
  const uint32_t identB = eleves->GetIdentDeNumero(b);
  EXPECT_TRUE(VlmEleve::EleveDIdentExiste(identB));
  EXPECT_EQ(NumeroCourant(eleves), a);
  EXPECT_FALSE(VlmEleve::EleveDIdentExiste(identB + 100));
  EXPECT_TRUE(VlmEleve::AccederEleveDIdent(identB));
  EXPECT_EQ(NumeroCourant(eleves), b);
  EXPECT_TRUE(VlmEleve::AccederEleveDeNumeroNational(u"123456789AB"));
  EXPECT_EQ(NumeroCourant(eleves), b);
  EXPECT_FALSE(VlmEleve::AccederEleveDeNumeroNational(u"123456789AC"));
}

TEST(VlmEleve, ExportePostBacDansLaTableSansService) {
  TBaseCouranteEssai base(0, true);
  TServicesDomaineEssai services(base.Base);
  TypeEleve eleve{};
  eleve.Nom = u"A";
  eleve.EstExportePostBac = true;
  const uint32_t a = CreerLigne(*base->XiEleve(), eleve);
  base->XiEleve()->GestionCourant()->Acceder(a);
  EXPECT_TRUE(VlmEleve::ModifierEstExportePostBacEleveCourant(false));
  base->XiEleve()->LireArticle(a, eleve);
  EXPECT_FALSE(eleve.EstExportePostBac);
  EXPECT_TRUE(services.Appels().empty());
  base->XiEleve()->GestionCourant()->Acceder(0);
  EXPECT_FALSE(VlmEleve::ModifierEstExportePostBacEleveCourant(true));
}

TEST(VlmEleve, ImporterAttestationsASSR) {
  TBaseCouranteEssai base(0, true);
  TServicesDomaineEssai services(base.Base);
  const uint32_t a = base.Eleve(u"A");
  TypeEleve source{};
  source.ASSR1 = ATT_Delivree;
  source.ASSR2 = ATT_NonDelivree;
  VlmEleve::ImporterAttestationsASSR(a, source);
  source.ASSR1 = ATT_NonRempli;
  VlmEleve::ImporterAttestationsASSR(a, source);
  VlmEleve::ImporterAttestationsASSR(99, source);
  EXPECT_EQ(services.Appels(), (std::vector<std::string>{"Eleve.ModifierASSR1 1 1", "Eleve.ModifierASSR2 1 2",
                                                         "Eleve.ModifierASSR2 1 2"}));
  // A refusal goes no further.
  services.Journal.Reponse = TypeReponseServiceEssai::Exception;
  source.ASSR1 = ATT_Delivree;
  EXPECT_NO_THROW(VlmEleve::ImporterAttestationsASSR(a, source));
}

TEST(VlmEleve, TextesDUnEleve) {
  TBaseCouranteEssai base(0);
  TypeExamenScolaire examen{};
  examen.Abreviation = u"GEN";
  const uint32_t serie = CreerLigne(*base->XiExamenScolaire(), examen);
  TypeEleve eleve{};
  eleve.Nom = u"MARTIN";
  eleve.Prenom = u"JEAN-LUC";
  eleve.InfoNaissance.Date = EncodeDate(2011, 4, 5);
  eleve.NumeroExamenScolaire = serie;
  const uint32_t a = CreerLigne(*base->XiEleve(), eleve);
  const uint32_t b = base.Eleve(u"SANS");
  base->XiEleve()->GestionCourant()->Acceder(b);
  EXPECT_EQ(VersUtf8(VlmEleve::StrNomEtInitialesEleve(a)), "MARTIN Jean-Luc");
  EXPECT_EQ(NumeroCourant(base->XiEleve()), b);
  EXPECT_EQ(VersUtf8(VlmEleve::StrNomEleve(a, MNP_Prenom_Nom)), "JEAN-LUC MARTIN");
  EXPECT_EQ(VersUtf8(VlmEleve::StrDateNaissanceEleve(a)), "05/04/2011");
  EXPECT_EQ(VersUtf8(VlmEleve::StrDateNaissanceEleve(b)), "");
  EXPECT_EQ(VersUtf8(VlmEleve::StrDateNaissanceEleve(0)), "");
  EXPECT_EQ(VersUtf8(VlmEleve::StrExamenEleveCourant()), "");
  base->XiEleve()->GestionCourant()->Acceder(a);
  EXPECT_EQ(VersUtf8(VlmEleve::StrExamenEleveCourant()), "GEN");
  EXPECT_EQ(VersUtf8(VlmEleve::StrNomEtInitialesEleveCourant()), "MARTIN Jean-Luc");
  // The pupils' first-name form keeps the first word as written.
  EXPECT_EQ(VersUtf8(VlmEleve::StrInitialesPrenomEleveCourant()), "JEAN-LUC");
  EXPECT_EQ(VersUtf8(VlmEleve::StrDateNaissanceEleveCourant()), "05/04/2011");
}

TEST(VlmEleve, ClassesDUnEleve) {
  TBaseCouranteEssai base(0);
  const uint32_t c5 = base.Classe(u"5B");
  const uint32_t c4 = base.Classe(u"4A");
  const uint32_t a = base.Eleve(u"A");
  base.Appartenance(G::Classe, c5, a, cDebutAnnee, EncodeDate(2026, 1, 31));
  base.Appartenance(G::Classe, c4, a, EncodeDate(2026, 2, 1), cFinAnnee);
  base->XiClasse()->GestionCourant()->Acceder(c5);
  // In the classes' name order, whatever the order of the memberships.
  EXPECT_EQ(VersUtf8(VlmEleve::StrClassesEleve(a, cDebutAnnee, cFinAnnee)), "4A, 5B");
  EXPECT_EQ(VersUtf8(VlmEleve::StrClassesEleve(a, cDebutAnnee, EncodeDate(2025, 12, 1))), "5B");
  EXPECT_EQ(NumeroCourant(base->XiClasse()), c5);
  EXPECT_EQ(VersUtf8(VlmEleve::StrDerniereClasseEleve(a, cDebutAnnee, cFinAnnee)), "4A");
  EXPECT_EQ(VersUtf8(VlmEleve::StrDerniereClasseEleve(a, EncodeDate(2026, 7, 4), EncodeDate(2026, 8, 1))), "");
  base->XiEleve()->GestionCourant()->Acceder(a);
  EXPECT_EQ(VersUtf8(VlmEleve::StrClassesEleveCourant(cDebutAnnee, cFinAnnee)), "4A, 5B");
}

TEST(VlmEleve, IdentifiantsDUnEleveAbsentVides) {
  TBaseCouranteEssai base(0);
  EXPECT_EQ(VersUtf8(VlmEleve::LoginEleve(99).GetLogin()), "");
  EXPECT_EQ(VersUtf8(VlmEleve::LoginENTEleve(99).GetLogin()), "");
  EXPECT_EQ(VersUtf8(VlmEleve::MotDePasseEleve(99).GetMotDePasse()), "");
  EXPECT_EQ(VersUtf8(VlmEleve::LoginEleveCourant().GetLogin()), "");
}

}  // namespace TEleveTest
