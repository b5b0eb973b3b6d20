// The business checks of classes, historic classes, groups and group
// components, and the two own correctors of the class tables, over a
// generated base: each fault reported with its text under 12, repaired (or
// left, when the check only reports) under 13, then clean under 12.
#include "verification/VerificationsTrv_ClassesGroupes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "foundation/ArrayOfNumero.h"
#include "foundation/Erreur.h"
#include "platform/Conversions.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/structure/TableTrv_Partition.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tools/GenerateurBaseScolaire/SemaineEssai.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificationsTrv_ClassesGroupesTest {

namespace {

using namespace BaseScolaireVerifieeEssai;

// The base of the test in progress.
TBaseXiVlm* Base() { return TVerificationEnCours::EnCours(); }

constexpr uint32_t cAbsent = 0x0FFFFFF0u;

IPtr<IServiceClasse> Classes() { return ServiceDesClasses(*Base()); }

// Through the service: a class comes with its constraints row.
uint32_t NouvelleClasse(const Chaine& ANom) {
  uint32_t numero = 0;
  Classes()->Creer(ANom, false, numero);
  // The school's calendar, which its classes follow (a class is made
  // without one).
  if (numero != 0 && Base()->XiCalendrier()->EstNonVide())
    Classes()->ModifierCalendrier(numero, Base()->XiCalendrier()->NumeroCalendrierParDefaut());
  return numero;
}

void SupprimerClasse(uint32_t ANumero) {
  if (Base()->XiClasse()->ArticleExiste(ANumero)) Classes()->Supprimer(ANumero);
}

uint32_t NouvellePartition(uint32_t AClasse, const Chaine& ANom, bool AGaev) {
  TypePartition partition;
  Base()->XiPartition()->InitialiserArticle(partition);
  partition.Nom = ANom;
  partition.NumeroClasse = AClasse;
  partition.Gaev = AGaev;
  return Base()->XiPartition()->Creer(partition);
}

uint32_t NouvellePartie(uint32_t AClasse, uint32_t APartition, const Chaine& ANom) {
  TypePartieDeClasse partie;
  Base()->XiPartieDeClasse()->InitialiserArticle(partie);
  partie.Nom = ANom;
  partie.NumeroClasse = AClasse;
  partie.NumeroPartition = APartition;
  return Base()->XiPartieDeClasse()->Creer(partie);
}

uint32_t NouveauLien(uint32_t APartie1, uint32_t APartie2, bool AObligatoire = true) {
  TypeRelationPartiesDeClasse lien;
  Base()->XiRelationPartiesDeClasse()->InitialiserArticle(lien);
  lien.NumeroPartie1 = APartie1;
  lien.NumeroPartie2 = APartie2;
  lien.Obligatoire = AObligatoire;
  return Base()->XiRelationPartiesDeClasse()->Creer(lien);
}

uint32_t NouvelleComposante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t AComposante) {
  TypeRelationGroupeComposante composante;
  Base()->XiRelationGroupeComposante()->InitialiserArticle(composante);
  composante.NumeroGroupe = AGroupe;
  composante.GenreComposante = AGenre;
  composante.NumeroComposante = AComposante;
  return Base()->XiRelationGroupeComposante()->Creer(composante);
}

uint32_t NouveauGroupe(const Chaine& ANom) {
  TypeGroupe groupe;
  Base()->XiGroupe()->InitialiserArticle(groupe);
  groupe.NomQEL = ANom;
  groupe.NomVIRAMEL = ANom + u" V";
  return Base()->XiGroupe()->Creer(groupe);
}

template <class TTable>
void Supprimer(TTable* ATable, const std::vector<uint32_t>& ANumeros) {
  for (auto i = ANumeros.rbegin(); i != ANumeros.rend(); ++i)
    if (*i != 0 && ATable->ArticleExiste(*i)) ATable->Supprimer(*i);
}

// The course service, in place of the base's own for one test: it records
// the resource changes asked of it.
class TServiceCoursEssai : public TObjetInterfacable, public IServiceCours {
 public:
  TServiceCoursEssai() : TObjetInterfacable(true) {}
  TypeRefus ModifierRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARemplacee, uint32_t ARemplacante,
                              const TypeDomaine& ADomaine, TypeOptionsModifRessource AOptions) override {
    Appels.push_back({ACours, AGenre, ARemplacee, ARemplacante, ADomaine == DomaineComplet, AOptions.EstVide()});
    return TypeRefus();
  }
  struct TAppel {
    uint32_t Cours;
    TypeGenreRessource Genre;
    uint32_t Remplacee, Remplacante;
    bool DomaineComplet, SansOption;
    bool operator==(const TAppel&) const = default;
  };
  std::vector<TAppel> Appels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceCoursEssai, IServiceCours>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

// The generated base passes every check of the four tables.
TEST(ClassesGroupes, BaseGenereePropre) {
  TVerificationEnCours verification(cPartiesParAppartenances);
  for (const Chaine table : {u"TXiClasse", u"TXiClasseHistorique", u"TXiGroupe", u"TXiRelationGroupeComposante"}) {
    EXPECT_EQ(verification.Metier(table, 12), "") << VersUtf8(table);
    EXPECT_EQ(verification.References(table, 12), "") << VersUtf8(table);
  }
}

// A historic class of the class's name, ignoring case and diacritics: the
// fault is only reported.
TEST(ClassesGroupes, DoublonAvecClasseHistorique) {
  TVerificationEnCours verification(cPartiesParAppartenances);
  const uint32_t classe = NouvelleClasse(u"Éco 2");
  struct TCas {
    const char* Cas;
    Chaine Historique;
    bool Faute;
  };
  for (const TCas& c : std::vector<TCas>{{"même nom", u"Éco 2", true},
                                         {"casse et accent", u"eco 2", true},
                                         {"autre nom", u"Éco 3", false}}) {
    SCOPED_TRACE(c.Cas);
    TypeClasseHistorique historique;
    Base()->XiClasseHistorique()->InitialiserArticle(historique);
    historique.Nom = c.Historique;
    historique.NumeroNiveau = Article(Base()->XiNiveau());
    const uint32_t numero = Base()->XiClasseHistorique()->Creer(historique);
    const std::string faute = c.Faute ? "Erreur doublon sur le nom classe historique/classe (Table TXiClasse "
                                        "ArticleNumero " + N(classe) + ")"
                                      : "";
    EXPECT_EQ(verification.Metier(u"TXiClasse", 12), faute);
    EXPECT_EQ(verification.Metier(u"TXiClasse", 13), faute);
    EXPECT_TRUE(Base()->XiClasse()->ArticleExiste(classe));
    Base()->XiClasseHistorique()->Supprimer(numero);
    EXPECT_EQ(verification.Metier(u"TXiClasse", 12), "");
  }
  SupprimerClasse(classe);
}

// The calendar of a class: a number that names no calendar, or 0 while
// the base has calendars (the generated school has its year's), takes the
// first calendar by rank; the built-in empty class is never examined.
TEST(ClassesGroupes, CalendrierDeClasse) {
  TVerificationEnCours verification(cPartiesParAppartenances);
  TXiClasse* classes = Base()->XiClasse();
  TXiCalendrier* calendriers = Base()->XiCalendrier();
  ASSERT_EQ(calendriers->NbArticles(), 1u);
  const uint32_t calendrier = calendriers->NumeroCalendrierParDefaut();
  const TClasseVideEssai classeVide(*Base());
  const uint32_t vide = classeVide.Numero;
  ASSERT_NE(vide, 0u);
  InjecterValeur(classes, vide, u"NumeroCalendrier", cAbsent);
  EXPECT_EQ(verification.Metier(u"TXiClasse", 12), "");
  InjecterValeur(classes, vide, u"NumeroCalendrier", 0);

  const uint32_t classe = NouvelleClasse(u"Classe sans calendrier");
  struct TCas {
    const char* Nom;
    uint32_t Calendrier;
  };
  const TCas cas[] = {{"calendrier absent", cAbsent}, {"aucun calendrier", 0}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    InjecterValeur(classes, classe, u"NumeroCalendrier", c.Calendrier);
    const std::string faute =
        "NumeroCalendrier incorrect pour la classe " + N(classe) + " (calendrier " + N(c.Calendrier) + ")";
    EXPECT_EQ(verification.Metier(u"TXiClasse", 12), faute);
    EXPECT_EQ(verification.Metier(u"TXiClasse", 13), faute + "\r\nModification article effectuée");
    TypeClasse lue;
    classes->LireArticle(classe, lue);
    EXPECT_EQ(lue.NumeroCalendrier, calendrier);
    EXPECT_EQ(verification.Metier(u"TXiClasse", 12), "");
  }

  SupprimerClasse(classe);
}

// The contract of a group follows the GEP divisions of its classes: a
// group whose only class has a division under another contract takes that
// contract; a group without classes keeps its own.
TEST(ClassesGroupes, ContratDeGroupe) {
  TVerificationEnCours verification(cPartiesParAppartenances);
  TypeContrat contrat;
  Base()->XiContrat()->InitialiserArticle(contrat);
  contrat.Code = u"E1";
  contrat.LabelCourt = u"Essai";
  const uint32_t numeroContrat = Base()->XiContrat()->Creer(contrat);
  TypeDivisionGEP division;
  Base()->XiDivisionGEP()->InitialiserArticle(division);
  division.Nom = u"6EME ESSAI";
  division.NumeroEtablissementBase = Article(Base()->XiEtablissementBase());
  division.NumeroContrat = numeroContrat;
  const uint32_t numeroDivision = Base()->XiDivisionGEP()->Creer(division);
  const uint32_t classe = NouvelleClasse(u"Classe sous contrat");
  InjecterValeur(Base()->XiClasse(), classe, u"NumeroDivisionGEP", numeroDivision);
  const uint32_t groupe = NouveauGroupe(u"Groupe sous contrat");
  InjecterValeur(Base()->XiGroupe(), groupe, u"NumeroContrat", Base()->XiContrat()->NumeroContratVide());
  EXPECT_EQ(verification.Metier(u"TXiGroupe", 12), "");
  const uint32_t composante = NouvelleComposante(groupe, TypeGenreRessource::Classe, classe);
  const std::string faute = "NumeroContrat incorrect vis à vis des composants du groupe numéro " + N(groupe);
  EXPECT_EQ(verification.Metier(u"TXiGroupe", 12), faute);
  EXPECT_EQ(verification.Metier(u"TXiGroupe", 13), faute + "\r\nModification article effectuée");
  TypeGroupe lu;
  Base()->XiGroupe()->LireArticle(groupe, lu);
  EXPECT_EQ(lu.NumeroContrat, numeroContrat);
  EXPECT_EQ(verification.Metier(u"TXiGroupe", 12), "");
  Supprimer(Base()->XiRelationGroupeComposante(), {composante});
  Supprimer(Base()->XiGroupe(), {groupe});
  InjecterValeur(Base()->XiClasse(), classe, u"NumeroDivisionGEP", 0);
  SupprimerClasse(classe);
  Supprimer(Base()->XiDivisionGEP(), {numeroDivision});
  Supprimer(Base()->XiContrat(), {numeroContrat});
}

// A group component that is neither a class nor a class part is deleted.
TEST(ClassesGroupes, GenreDeComposante) {
  TVerificationEnCours verification(cPartiesParAppartenances);
  const uint32_t groupe = NouveauGroupe(u"Groupe composantes");
  const uint32_t salle = Article(Base()->XiSalle());
  ASSERT_NE(salle, 0u);
  const uint32_t lien = NouvelleComposante(groupe, TypeGenreRessource::Salle, salle);
  const std::string faute = "GenreComposante incorrecte pour le RelationGroupeComposante numéro " + N(lien);
  // A group without GAEV part is no GAEV group: the room is no mixity
  // fault of it.
  EXPECT_EQ(verification.Metier(u"TXiRelationGroupeComposante", 12), faute);
  EXPECT_EQ(verification.Metier(u"TXiRelationGroupeComposante", 13), faute + "\r\nSuppression article effectuée");
  EXPECT_FALSE(Base()->XiRelationGroupeComposante()->ArticleExiste(lien));
  EXPECT_EQ(verification.Metier(u"TXiRelationGroupeComposante", 12), "");
  Supprimer(Base()->XiGroupe(), {groupe});
}

// A group holding two class parts linked to one another: the first part
// (ascending) of a link going from it leaves the group; a link only the
// other way makes no fault. Then the group's check alone, on the whole
// base, lists the groups it corrected.
TEST(ClassesGroupes, PartiesLieesDansUnGroupe) {
  TVerificationEnCours verification(cPartiesParAppartenances);
  const uint32_t classe = NouvelleClasse(u"Classe partagée");
  const uint32_t partition = NouvellePartition(classe, u"Demi-groupes", false);
  const uint32_t p1 = NouvellePartie(classe, partition, u"Groupe 1");
  const uint32_t p2 = NouvellePartie(classe, partition, u"Groupe 2");
  ASSERT_LT(p1, p2);
  const uint32_t groupe = NouveauGroupe(u"Groupe mêlé");
  struct TCas {
    const char* Cas;
    uint32_t De, Vers;
    bool Faute;
  };
  for (const TCas& c : std::vector<TCas>{{"lien de la plus petite", p1, p2, true}, {"lien inverse seul", p2, p1, false}}) {
    SCOPED_TRACE(c.Cas);
    const uint32_t c1 = NouvelleComposante(groupe, TypeGenreRessource::PartieDivision, p1);
    const uint32_t c2 = NouvelleComposante(groupe, TypeGenreRessource::PartieDivision, p2);
    const uint32_t lien = NouveauLien(c.De, c.Vers);
    // A normal course of the group that holds the first part too: the
    // correction asks the course service to take the part out of it.
    const uint32_t cours = GenerateurBaseScolaire::CreerCours(*Base(), EnseignementNormal, 0, 2, DomaineComplet,
                                                              SemaineAB, Article(Base()->XiMatiere(), 1), 0);
    GenerateurBaseScolaire::LierRessource(*Base(), cours, TypeGenreRessource::Groupe, groupe, DomaineComplet);
    GenerateurBaseScolaire::LierRessource(*Base(), cours, TypeGenreRessource::PartieDivision, p1, DomaineComplet);
    const auto partieDansLeCours = [&] {
      return Base()->XiRelationCoursRessource()->NumerosRelationsDeCoursEtGenre(cours, TypeGenreRessource::PartieDivision).Count() > 0;
    };
    ASSERT_TRUE(partieDansLeCours());
    auto* serviceCours = new TServiceCoursEssai();
    const IPtr<IInterface> garde(static_cast<IServiceCours*>(serviceCours));
    const IPtr<IInterface> coursAvant = Base()->Services()->GetProxy(IServiceCours::IID);
    Base()->Services()->SetProxy(IServiceCours::IID, garde.get());
    const std::string faute = "Présence de partie liées pour le groupe " + N(groupe) + " (nom=Groupe mêlé)";
    EXPECT_EQ(verification.Metier(u"TXiGroupe", 12), c.Faute ? faute : "");
    EXPECT_EQ(verification.Metier(u"TXiGroupe", 13),
              c.Faute ? faute + "\r\nCorrection parties liées pour le groupe " + N(groupe) + " (nom=Groupe mêlé)" : "");
    TXiRelationGroupeComposante* composantes = Base()->XiRelationGroupeComposante();
    EXPECT_EQ(composantes->GetNumeroRelation(groupe, TypeGenreRessource::PartieDivision, p1) != 0, !c.Faute);
    EXPECT_NE(composantes->GetNumeroRelation(groupe, TypeGenreRessource::PartieDivision, p2), 0u);
    Base()->Services()->SetProxy(IServiceCours::IID, coursAvant.get());
    using TAppel = TServiceCoursEssai::TAppel;
    std::vector<TAppel> attendus;
    if (c.Faute) attendus.push_back({cours, TypeGenreRessource::PartieDivision, p1, 0, true, true});
    EXPECT_EQ(serviceCours->Appels.size(), attendus.size());
    EXPECT_TRUE(serviceCours->Appels == attendus);
    EXPECT_EQ(verification.Metier(u"TXiGroupe", 12), "");
    {
      const TypeListeCardinal relations = Base()->XiRelationCoursRessource()->NumerosRelationsDeCours(cours);
      for (int32_t i = relations.Count() - 1; i >= 0; --i) Base()->XiRelationCoursRessource()->Supprimer(relations.Element(i));
      Base()->XiCours()->Supprimer(cours);
    }
    Base()->XiRelationPartiesDeClasse()->Supprimer(lien);
    Supprimer(composantes, {c1, c2});
  }

  // The class operation, over the whole base.
  const uint32_t c3 = NouvelleComposante(groupe, TypeGenreRessource::PartieDivision, p1);
  const uint32_t c2 = NouvelleComposante(groupe, TypeGenreRessource::PartieDivision, p2);
  const uint32_t lien = NouveauLien(p1, p2);
  TArrayOfNumero concernes(false, true);
  IPtr<IErreur> mere;
  TVerificateurGroupe::VerifierLiensPartiesDeGroupe(Base(), mere, &concernes);
  ASSERT_TRUE(mere);
  ASSERT_EQ(concernes.GetNombreElements(), 1);
  EXPECT_EQ(concernes.GetElement(0), groupe);
  EXPECT_EQ(Base()->XiRelationGroupeComposante()->GetNumeroRelation(groupe, TypeGenreRessource::PartieDivision, p1), 0u);
  (void)c3;
  Chaine texte;
  TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, mere);
  EXPECT_NE(VersUtf8(texte).find("Correction parties liées pour le groupe " + N(groupe) + " (nom=Groupe mêlé)"),
            std::string::npos)
      << VersUtf8(texte);
  Base()->XiRelationPartiesDeClasse()->Supprimer(lien);
  Supprimer(Base()->XiRelationGroupeComposante(), {c2});
  Supprimer(Base()->XiGroupe(), {groupe});
  Supprimer(Base()->XiPartieDeClasse(), {p1, p2});
  Supprimer(Base()->XiPartition(), {partition});
  SupprimerClasse(classe);
}

// A group that holds a GAEV part is a GAEV group: its other components
// must be GAEV parts too; each other one is reported (standard form), and
// the correction only stops. A group of classes or of ordinary parts is no
// GAEV group and passes.
TEST(ClassesGroupes, MixiteGAEV) {
  TVerificationEnCours verification(cPartiesParAppartenances);
  const uint32_t classe = NouvelleClasse(u"Classe GAEV");
  const uint32_t gaev = NouvellePartition(classe, u"GAEV", true);
  const uint32_t ordinaire = NouvellePartition(classe, u"Ordinaire", false);
  const uint32_t partieGaev = NouvellePartie(classe, gaev, u"GAEV 1");
  const uint32_t partieGaev2 = NouvellePartie(classe, gaev, u"GAEV 2");
  const uint32_t partie = NouvellePartie(classe, ordinaire, u"Demi 1");
  struct TComposante {
    TypeGenreRessource Genre;
    uint32_t Numero;
    const char* NomSiFaute;  // nullptr: no fault on this link
  };
  struct TCas {
    const char* Cas;
    std::vector<TComposante> Composantes;
  };
  const std::vector<TCas> cas = {
      {"une classe", {{TypeGenreRessource::Classe, classe, nullptr}}},
      {"une partie ordinaire", {{TypeGenreRessource::PartieDivision, partie, nullptr}}},
      {"deux parties GAEV",
       {{TypeGenreRessource::PartieDivision, partieGaev, nullptr},
        {TypeGenreRessource::PartieDivision, partieGaev2, nullptr}}},
      {"une partie GAEV et la classe",
       {{TypeGenreRessource::PartieDivision, partieGaev, nullptr}, {TypeGenreRessource::Classe, classe, "Classe GAEV"}}},
      {"une partie GAEV et une partie ordinaire",
       {{TypeGenreRessource::PartieDivision, partie, "Demi 1"},
        {TypeGenreRessource::PartieDivision, partieGaev, nullptr}}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Cas);
    const uint32_t groupe = NouveauGroupe(DepuisUtf8(std::string("Groupe ") + c.Cas));
    std::string faute;
    std::vector<uint32_t> liens;
    for (const TComposante& composante : c.Composantes) {
      liens.push_back(NouvelleComposante(groupe, composante.Genre, composante.Numero));
      if (composante.NomSiFaute == nullptr) continue;
      faute += (faute.empty() ? "" : "\r\n") + std::string("Groupe GAEV : Groupe ") + c.Cas +
               ", avec une composante non GAEV :" + composante.NomSiFaute +
               " (Table TXiRelationGroupeComposante ArticleNumero " + N(liens.back()) + ")";
    }
    EXPECT_EQ(verification.Metier(u"TXiRelationGroupeComposante", 12), faute);
    EXPECT_EQ(verification.Metier(u"TXiRelationGroupeComposante", 13), faute);
    for (const uint32_t lien : liens) EXPECT_TRUE(Base()->XiRelationGroupeComposante()->ArticleExiste(lien));
    Supprimer(Base()->XiRelationGroupeComposante(), liens);
    Supprimer(Base()->XiGroupe(), {groupe});
  }
  EXPECT_EQ(verification.Metier(u"TXiRelationGroupeComposante", 12), "");
  Supprimer(Base()->XiPartieDeClasse(), {partieGaev, partieGaev2, partie});
  Supprimer(Base()->XiPartition(), {gaev, ordinaire});
  SupprimerClasse(classe);
}

// The own correctors: a class whose constraints row is gone gets a new
// default one; a historic class whose level is gone takes that of its
// history rows.
TEST(ClassesGroupes, CorrecteursPropres) {
  TVerificationEnCours verification(cPartiesParAppartenances);
  const uint32_t classe = NouvelleClasse(u"Classe sans contraintes");
  InjecterValeur(Base()->XiClasse(), classe, u"NumeroContraintes", cAbsent);
  const std::string avant = verification.References(u"TXiClasse", 12);
  EXPECT_NE(avant.find("NumeroContraintes"), std::string::npos) << avant;
  const std::string corrige = verification.References(u"TXiClasse", 13);
  EXPECT_NE(corrige.find("Modification article effectuée (Table TXiClasse ArticleNumero " + N(classe) + ")"),
            std::string::npos)
      << corrige;
  TypeClasse lue;
  Base()->XiClasse()->LireArticle(classe, lue);
  EXPECT_NE(lue.NumeroContraintes, cAbsent);
  EXPECT_NE(lue.NumeroContraintes, 0u);
  EXPECT_EQ(verification.References(u"TXiClasse", 12), "");

  // The level of a historic class is a reference that does not take 0:
  // the class takes the level its history rows share; without rows it
  // goes; rows that tell no level leave it as it was, with the refusal.
  const std::vector<uint32_t> niveaux = {Article(Base()->XiNiveau(), 0), Article(Base()->XiNiveau(), 1)};
  ASSERT_NE(niveaux[1], 0u);
  const uint32_t eleve = Article(Base()->XiEleve());
  const struct {
    const char* nom;
    std::vector<uint32_t> niveauxDesLignes;  // one history row each
    const char* compte;
    uint32_t niveauApres;  // 0: the class is gone
  } cas[] = {
      {"sans ligne", {}, "Suppression article effectuée", 0},
      {"deux lignes d'un niveau", {niveaux[1], niveaux[1]}, "Modification article effectuée", niveaux[1]},
      {"lignes sans niveau", {0}, "Modification article impossible (", cAbsent},
      {"lignes de deux niveaux", {niveaux[0], niveaux[1]}, "Modification article impossible (", cAbsent},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    TypeClasseHistorique historique;
    Base()->XiClasseHistorique()->InitialiserArticle(historique);
    historique.Nom = DepuisUtf8(std::string("Ancienne ") + c.nom);
    historique.NumeroNiveau = niveaux[0];
    const uint32_t numero = Base()->XiClasseHistorique()->Creer(historique);
    std::vector<uint32_t> lignes;
    uint32_t annee = 2015;
    for (const uint32_t niveau : c.niveauxDesLignes) {
      TypeHistorique ligne;
      Base()->XiHistorique()->InitialiserArticle(ligne);
      ligne.Ident = Base()->XiHistorique()->NouvelIdent();
      ligne.IdentHistoriquePere = ligne.Ident;
      ligne.EstPere = true;
      ligne.Annee = annee++;
      ligne.GenreEleveHistorique = EH_Eleve;
      ligne.NumeroEleve = eleve;
      ligne.GenreClasseHistorique = CH_ClasseHistorique;
      ligne.NumeroClasse = numero;
      ligne.NumeroNiveau = niveau;
      lignes.push_back(Base()->XiHistorique()->CreerArticle(ligne));
      ASSERT_NE(lignes.back(), 0u);
    }
    InjecterValeur(Base()->XiClasseHistorique(), numero, u"NumeroNiveau", cAbsent);
    const std::string niveau = verification.References(u"TXiClasseHistorique", 13);
    EXPECT_NE(niveau.find(std::string("NumeroNiveau -> TXiNiveau - ") + c.compte), std::string::npos) << niveau;
    EXPECT_NE(niveau.find("(Table TXiClasseHistorique ArticleNumero " + N(numero) + ")"), std::string::npos)
        << niveau;
    if (c.niveauApres == 0) {
      EXPECT_FALSE(Base()->XiClasseHistorique()->ArticleExiste(numero));
    } else {
      Base()->XiClasseHistorique()->LireArticle(numero, historique);
      EXPECT_EQ(historique.NumeroNiveau, c.niveauApres);
    }
    if (c.niveauApres == cAbsent)
      InjecterValeur(Base()->XiClasseHistorique(), numero, u"NumeroNiveau", niveaux[0]);
    EXPECT_EQ(verification.References(u"TXiClasseHistorique", 12), "");
    for (const uint32_t ligne : lignes) Base()->XiHistorique()->Supprimer(ligne);
    if (c.niveauApres != 0) Base()->XiClasseHistorique()->Supprimer(numero);
  }
  SupprimerClasse(classe);
}

}  // namespace VerificationsTrv_ClassesGroupesTest
