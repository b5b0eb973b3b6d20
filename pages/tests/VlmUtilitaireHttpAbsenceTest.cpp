#include "pages/VlmUtilitaireHttpAbsence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/tests/AbsencesEssai.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmRequeteHttpAbsence.h"
#include "pages/VlmRequeteHttpAbsencesEtRetards.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "queries/Requetes_AbsenceEleve.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/internships/TableTrv_DatesStage.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_Stage.h"
#include "web/RequeteHttpConsultation.h"
#include "web/TypeGenreEspace.h"
#include "web/VlmXmlDonnee.h"

namespace VlmUtilitaireHttpAbsenceTest {

using AbsencesEssai::Place;

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

// Wednesday 15 October 2025, 10:30: the third place of the day (442).
const TDateTime cJour = EncodeDate(2025, 10, 15);

constexpr uint32_t cOuverte = TXiAbsenceEleve::cPlaceFinAbsenceOuverte;

// The small school of the absence tests, its builders, an answer "R".
struct TEcole {
  explicit TEcole(TDateTime AMaintenant = cJour + 10.5 / 24)
      : E(AMaintenant),
        Donnee(E.B.Base),
        Liste(E.B.Base, &Donnee, nullptr),
        Document(TDocumentXml::Creer()),
        Racine(Document.CreerElement(u"R")),
        Parametres(Document.CreerElement(u"P")) {
    Document.SetElementDocument(Racine);
    Consultation.Noeud = Racine;
    Consultation.NoeudParametres = Parametres;
    Consultation.GenreEspace = Espace_Professeur;
    Classe = E.B.Classe(u"4A");
    Autre = E.B.Classe(u"4B");
  }
  TEcole(const TEcole&) = delete;
  TEcole& operator=(const TEcole&) = delete;
  TUtilitaireHttpAbsence& U() { return *Liste.UtilitaireAbsence(); }
  uint32_t Eleve(const char16_t* ANom, uint32_t AClasse) {
    const uint32_t eleve = E.B.Eleve(ANom);
    E.B.Appartenance(TypeGenreRessource::Classe, AClasse, eleve, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    return eleve;
  }
  void Stage(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
    TypeSessionDeStage session{};
    session.Libelle = u"Stage";
    TypeStage stage{};
    stage.NumeroEleve = AEleve;
    stage.NumeroSessionDeStage = CreerLigne(*E.B->XiSessionDeStage(), session);
    TypeDatesStage dates{};
    dates.NumeroStage = CreerLigne(*E.B->XiStage(), stage);
    dates.DateDebut = ADebut;
    dates.DateFin = AFin;
    CreerLigne(*E.B->XiDatesStage(), dates);
  }
  uint32_t Retard(uint32_t AEleve, uint32_t APlace) {
    TypeRetard retard{};
    retard.NumeroEleve = AEleve;
    retard.Place = APlace;
    retard.Duree = 10;
    return CreerLigne(*E.B->XiRetard(), retard);
  }
  // The staff member linked to the class.
  uint32_t PersonnelDe(uint32_t AClasse) {
    TypePersonnel personnel{};
    personnel.Nom = u"VIE SCOLAIRE";
    const uint32_t numero = CreerLigne(*E.B->XiPersonnel(), personnel);
    TypeRelationPersonnelRessource lien{};
    lien.NumeroPersonnel = numero;
    lien.GenreRessource = TypeGenreRessource::Classe;
    lien.NumeroRessource = AClasse;
    CreerLigne(*E.B->XiRelationPersonnelRessource(), lien);
    return numero;
  }
  std::vector<IXMLNode> Noeuds(ChaineVue AChemin) const { return Racine.SelectionnerNoeuds(AChemin); }
  std::string Texte(ChaineVue AChemin) const {
    const IXMLNode noeud = Racine.SelectionnerNoeud(AChemin);
    return noeud ? U8(noeud.Texte()) : "<absent>";
  }
  std::string Attribut(ChaineVue AChemin, ChaineVue AAttribut) const {
    const IXMLNode noeud = Racine.SelectionnerNoeud(AChemin);
    Chaine valeur;
    if (!noeud || !noeud.LireAttribut(AAttribut, valeur)) return "<absent>";
    return U8(valeur);
  }
  std::string Ident(TXiClientServeur_* ATable, uint32_t ANumero) const {
    return std::to_string(ATable->GetIdentDeNumero(ANumero));
  }
  // An article parameter of the request.
  void Article(const char16_t* ANom, TXiClientServeur_* ATable, uint32_t ANumero) {
    IXMLNode noeud = Document.CreerElement(ANom);
    noeud.EcrireAttribut(u"N", DepuisUtf8(Ident(ATable, ANumero)));
    Parametres.AjouterEnfant(noeud);
  }
  // A typed date parameter.
  void Date(const char16_t* ANom, const char16_t* ATexte) {
    IXMLNode noeud = Document.CreerElement(ANom);
    noeud.EcrireAttribut(u"T", u"7");
    noeud.SetTexte(ATexte);
    Parametres.AjouterEnfant(noeud);
  }
  // The publication flags of the families' absence tab, each "1".
  void Publier(std::initializer_list<const char16_t*> AVariables) {
    TXiPublicationSurInternet* table = E.B->XiPublicationSurInternet();
    const auto noeud = [&](uint32_t APere, const char16_t* ANom, uint32_t AIndice, TypeHttpVariable AType) {
      TypePublicationSurInternet ligne;
      table->InitialiserArticle(ligne);
      ligne.IdentPere = APere;
      ligne.Nom = ANom;
      ligne.Indice = AIndice;
      ligne.TypeVariable = AType;
      ligne.Valeur = AType == TypeHttpBoolean ? u"1" : u"";
      ligne.Publie = true;
      return table->GetIdentDeNumero(CreerLigne(*table, ligne));
    };
    const uint32_t onglet = noeud(noeud(0, u"Onglets", 0, TypeHttpCategorie), u"Onglet", Onglet_Absences,
                                  TypeHttpCategorie);
    for (const char16_t* variable : AVariables) noeud(onglet, variable, 0, TypeHttpBoolean);
  }
  // The page request of that class run through the request frame.
  template <class TRequete>
  void Executer(TypeGenreEspace AEspace, uint32_t AUtilisateur) {
    IPtr<IConteneurHttp> garde(new TRequete(E.B.Base, &Liste, &Donnee));
    dynamic_cast<TRequete*>(garde.get())->Executer(Racine, Parametres, nullptr, 1, AUtilisateur, AEspace);
  }

  AbsencesEssai::TEcoleAbsences E;
  TXmlDonnee Donnee;
  TListeUtilitaires Liste;
  IXMLDocument Document;
  IXMLNode Racine;
  IXMLNode Parametres;
  TypeParametresHttpConsultation Consultation;
  uint32_t Classe = 0;
  uint32_t Autre = 0;
};

class Absences : public ::testing::Test, public TEcole {
 protected:
  Absences() = default;
  explicit Absences(TDateTime AMaintenant) : TEcole(AMaintenant) {}
};

TEST(UtilitaireHttpAbsence, LesElevesEnStageSontSeulementComptes) {
  const struct {
    const char* Cas;
    bool StageA, StageB;
    size_t Eleves;
    const char* NbStages;
  } cas[] = {
      {"personne en stage", false, false, 2, "0"},
      {"un eleve en stage", false, true, 1, "1"},
      {"toute la classe en stage", true, true, 0, "2"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TEcole f;
    const uint32_t classe = f.E.B.Classe(u"3C");
    const uint32_t a = f.Eleve(u"ARNAUD", classe);
    const uint32_t b = f.Eleve(u"BLANC", classe);
    // An internship that ends the day before does not count.
    f.Stage(a, EncodeDate(2025, 10, 6), cJour - 1);
    if (c.StageA) f.Stage(a, cJour, cJour);
    if (c.StageB) f.Stage(b, EncodeDate(2025, 10, 13), EncodeDate(2025, 10, 17));
    f.U().AjouterListeEleves(f.Consultation, f.Racine, cJour, 0, 0, classe, 0, Espace_Professeur);
    EXPECT_EQ(f.Noeuds(u"/R/ListeEleves/Eleve").size(), c.Eleves);
    // The count stands beside the list, not in it.
    EXPECT_EQ(f.Texte(u"/R/NbStages"), c.NbStages);
    EXPECT_EQ(f.Attribut(u"/R/NbStages", u"T"), "1");
  }
}

TEST_F(Absences, UneAbsenceOuverteFinitALaPlaceCourante) {
  const uint32_t eleve = Eleve(u"ARNAUD", Classe);
  const uint32_t close = E.Absence(eleve, Place(cJour - 1, 0), Place(cJour - 1, 4));
  const uint32_t ouverte = E.Absence(eleve, Place(cJour, 0), cOuverte);
  const uint32_t finOuverte = E.B->RequetesAbsenceEleve()->PlaceFinAbsence(ouverte);
  ASSERT_NE(finOuverte, cOuverte);
  const struct {
    uint32_t Absence;
    const char* Ouverte;
    uint32_t PlaceFin;
    const char* DateFin;
  } cas[] = {
      {close, "false", Place(cJour - 1, 4), "14/10/2025 13:00:00"},
      {ouverte, "true", finOuverte, nullptr},
  };
  for (const auto& c : cas) {
    Racine.SetTexte(u"");
    U().AjouterAbsence(Consultation, Racine, nullptr, false, false, c.Absence);
    EXPECT_EQ(Attribut(u"/R/Absence", u"G"), "13");
    EXPECT_EQ(Attribut(u"/R/Absence", u"N"), Ident(E.B->XiAbsenceEleve(), c.Absence));
    EXPECT_EQ(Texte(u"/R/Absence/Ouverte"), c.Ouverte);
    EXPECT_EQ(Texte(u"/R/Absence/PlaceFin"), std::to_string(c.PlaceFin));
    if (c.DateFin != nullptr) EXPECT_EQ(Texte(u"/R/Absence/DateFin"), c.DateFin);
    EXPECT_EQ(Attribut(u"/R/Absence/Classe", u"N"), Ident(E.B->XiClasse(), Classe));
    // Without hours nor counters.
    EXPECT_EQ(Texte(u"/R/Absence/NbrHeures"), "<absent>");
  }
  // A number that names no absence writes nothing.
  Racine.SetTexte(u"");
  U().AjouterAbsence(Consultation, Racine, nullptr, false, false, 999);
  EXPECT_EQ(U8(Racine.Xml()), "<R/>");
}

TEST_F(Absences, UnRetardTientUnePlace) {
  const uint32_t eleve = Eleve(u"ARNAUD", Classe);
  const uint32_t retard = Retard(eleve, Place(cJour, 3));
  U().AjouterRetard(Consultation, Racine, retard);
  EXPECT_EQ(Attribut(u"/R/Absence", u"G"), "14");
  EXPECT_EQ(Texte(u"/R/Absence/PlaceDebut"), std::to_string(Place(cJour, 3)));
  EXPECT_EQ(Texte(u"/R/Absence/PlaceFin"), std::to_string(Place(cJour, 3)));
  EXPECT_EQ(Texte(u"/R/Absence/Duree"), "10");
  EXPECT_EQ(Texte(u"/R/Absence/DateDebut"), "15/10/2025 11:00:00");
  EXPECT_EQ(Texte(u"/R/Absence/DateFin"), "15/10/2025 12:00:00");
}

TEST_F(Absences, LaVieScolaireNeVoitQueSesClasses) {
  const uint32_t eleve = Eleve(u"ARNAUD", Classe);
  const uint32_t absence = E.Absence(eleve, Place(cJour - 1, 0), Place(cJour - 1, 4));
  const uint32_t retard = Retard(eleve, Place(cJour, 3));
  const struct {
    const char* Cas;
    TypeGenreEspace Espace;
    uint32_t Classe;
    size_t Noeuds;
  } cas[] = {
      {"personnel de la classe", Espace_Etablissement, Classe, 2},
      {"personnel d'une autre classe", Espace_Etablissement, Autre, 0},
      {"professeur: pas de filtre", Espace_Professeur, Autre, 2},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    Racine.SetTexte(u"");
    Consultation.GenreEspace = c.Espace;
    Consultation.NumeroUtilisateur = PersonnelDe(c.Classe);
    U().AjouterAbsence(Consultation, Racine, nullptr, false, false, absence);
    U().AjouterRetard(Consultation, Racine, retard);
    EXPECT_EQ(Noeuds(u"/R/Absence").size(), c.Noeuds);
  }
}

TEST_F(Absences, LaProgrammationNEstDonneeQueSiElleEstUnique) {
  const uint32_t eleve = Eleve(u"ARNAUD", Classe);
  TypeNaturePunition nature{};
  nature.Libelle = u"Retenue";
  nature.GenrePunition = GP_Retenues;
  const uint32_t retenue = CreerLigne(*E.B->XiNaturePunition(), nature);
  const struct {
    const char* Cas;
    std::vector<uint32_t> Places;
    const char* DateProgrammation;
    const char* PlaceExecution;
  } cas[] = {
      {"une programmation sur une place", {5}, "17/10/2025", "4"},
      {"une programmation sans place", {0}, "17/10/2025", "4294967295"},
      {"deux programmations", {5, 6}, "<absent>", "<absent>"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    Racine.SetTexte(u"");
    TypePunition punition{};
    punition.NumeroEleve = eleve;
    punition.NumeroNaturePunition = retenue;
    punition.DateDemande = cJour;
    punition.DureePunition = 60;
    const uint32_t numero = CreerLigne(*E.B->XiPunition(), punition);
    for (const uint32_t place : c.Places) {
      TypeProgrammationPunition programmation{};
      programmation.NumeroPunition = numero;
      programmation.DateExecution = EncodeDate(2025, 10, 17);
      programmation.PlaceExecution = place;
      CreerLigne(*E.B->XiProgrammationPunition(), programmation);
    }
    U().AjouterPunition(Racine, numero);
    EXPECT_EQ(Attribut(u"/R/Punition/NaturePunition", u"G"), "1");
    EXPECT_EQ(Texte(u"/R/Punition/Duree"), "60");
    EXPECT_EQ(Texte(u"/R/Punition/DateProgrammation"), c.DateProgrammation);
    EXPECT_EQ(Texte(u"/R/Punition/PlaceExecution"), c.PlaceExecution);
    EXPECT_EQ(Texte(u"/R/Punition/PresentDansDossier"), "false");
    // Empty texts are left out.
    EXPECT_EQ(Texte(u"/R/Punition/Circonstance"), "<absent>");
  }
}

TEST_F(Absences, LesPunitionsDonneesCeJourParLeProfesseur) {
  const uint32_t eleve = Eleve(u"ARNAUD", Classe);
  TypeAutorisationProfesseur profil{};
  profil.Libelle = u"Punitions";
  profil.AutInternet.AutAbsence.SaisieAutrePunition = true;
  const uint32_t professeur = E.B.Professeur(u"DUPONT", CreerLigne(*E.B->XiAutorisationProfesseur(), profil));
  const uint32_t autreProfesseur = E.B.Professeur(u"MARTIN", CreerLigne(*E.B->XiAutorisationProfesseur(), profil));
  TypeNaturePunition nature{};
  nature.Libelle = u"Retenue";
  nature.GenrePunition = GP_Retenues;
  const uint32_t retenue = CreerLigne(*E.B->XiNaturePunition(), nature);
  const auto punition = [&](uint32_t AProfesseur, TDateTime ADate) {
    TypePunition ligne{};
    ligne.NumeroEleve = eleve;
    ligne.NumeroNaturePunition = retenue;
    ligne.NumeroProfesseurDemandeur = AProfesseur;
    ligne.DateDemande = ADate;
    return CreerLigne(*E.B->XiPunition(), ligne);
  };
  // Given during the lesson, with its time of day.
  const uint32_t donnee = punition(professeur, cJour + 13.5 / 24);
  punition(autreProfesseur, cJour + 9.0 / 24);
  punition(professeur, cJour - 1);
  const struct {
    TypeGenreEspace Espace;
    size_t Punitions;
  } cas[] = {{Espace_Professeur, 1}, {Espace_Etablissement, 0}};
  for (const auto& c : cas) {
    Racine.SetTexte(u"");
    U().AjouterEleveDuJour(Consultation, Racine, cJour, 0, professeur, eleve, c.Espace);
    EXPECT_EQ(Noeuds(u"/R/Eleve/ListePunitions/Punition").size(), c.Punitions);
    if (c.Punitions == 1)
      EXPECT_EQ(Attribut(u"/R/Eleve/ListePunitions/Punition", u"N"), Ident(E.B->XiPunition(), donnee));
  }
}

TEST_F(Absences, LaDispensePorteSonNumeroDeTable) {
  const uint32_t eleve = Eleve(u"ARNAUD", Classe);
  const uint32_t sport = E.Matiere(u"EPS");
  // Rows made first so that the exemption's number and ident differ.
  E.Dispense(eleve, sport, cJour + 30, cJour + 31);
  const uint32_t dispense = E.Dispense(eleve, sport, cJour, cJour + 7);
  U().AjouterDispense(Consultation, Racine, cJour, cJour + 7, dispense);
  EXPECT_EQ(Attribut(u"/R/Dispense", u"G"), std::to_string(dispense));
  EXPECT_EQ(Attribut(u"/R/Dispense", u"N"), "<absent>");
  EXPECT_EQ(Attribut(u"/R/Dispense/Matiere", u"N"), Ident(E.B->XiMatiere(), sport));
  EXPECT_EQ(Texte(u"/R/Dispense/PlaceDebut"), std::to_string(Place(cJour, 0)));
  EXPECT_EQ(Attribut(u"/R/Dispense/HeuresPerdues", u"T"), "3");
}

TEST_F(Absences, LaDispenseDuCoursDonneSesPlacesDeLaSemaine) {
  const uint32_t eleve = Eleve(u"ARNAUD", Classe);
  const uint32_t sport = E.Matiere(u"EPS");
  // Wednesday, third and fourth places, every week.
  const uint32_t cours = E.Cours(sport, 22, 2, AbsencesEssai::Semaines(1, 44));
  E.Lien(cours, TypeGenreRessource::Classe, Classe);
  const uint32_t dispense = E.Dispense(eleve, sport, cJour, cJour);
  U().AjouterDispenseDeCours(Racine, eleve, cours, cJour);
  EXPECT_EQ(Attribut(u"/R/Dispense", u"G"), std::to_string(dispense));
  EXPECT_EQ(Texte(u"/R/Dispense/PlaceDebut"), std::to_string(Place(cJour, 2)));
  EXPECT_EQ(Texte(u"/R/Dispense/PlaceFin"), std::to_string(Place(cJour, 3)));
  // Not the week after.
  Racine.SetTexte(u"");
  U().AjouterDispenseDeCours(Racine, eleve, cours, cJour + 7);
  EXPECT_EQ(U8(Racine.Xml()), "<R/>");
}

// Tuesday 2 September 2025: the school year began the day before.
class DatesDeSaisie : public Absences {
 protected:
  DatesDeSaisie() : Absences(EncodeDate(2025, 9, 2) + 9.5 / 24) {}
};

TEST_F(DatesDeSaisie, LaListeSArreteAuPremierJourDeLAnnee) {
  TypeAutorisationProfesseur profil{};
  profil.Libelle = u"Cinq jours";
  profil.AutInternet.AutAbsence.SaisieNbJoursAvant = 5;
  const uint32_t professeur = E.B.Professeur(u"DUPONT", CreerLigne(*E.B->XiAutorisationProfesseur(), profil));
  Consultation.NumeroUtilisateur = professeur;
  Consultation.GenreUtilisateur = HttpRessource_Enseignant;
  U().AjouterListeDatesSaisieAbsences(Consultation);
  const std::vector<IXMLNode> dates = Noeuds(u"/R/ListeDatesSaisieAbsences/Date");
  ASSERT_EQ(dates.size(), 2u);
  EXPECT_EQ(U8(dates[0].Texte()), "02/09/2025");
  EXPECT_EQ(U8(dates[1].Texte()), "01/09/2025");
  EXPECT_EQ(Texte(u"/R/DateCouranteActive"), "true");
}

// Saturday 18 October 2025.
class DatesDeSaisieLeSamedi : public Absences {
 protected:
  DatesDeSaisieLeSamedi() : Absences(EncodeDate(2025, 10, 18) + 9.5 / 24) {}
};

TEST_F(DatesDeSaisieLeSamedi, LaVieScolaireSaisitLeDernierJourOuvre) {
  const struct {
    TypeGenreEspace Espace;
    const char* Date;
    const char* Active;
  } cas[] = {
      {Espace_Etablissement, "17/10/2025", "true"},
      {Espace_Professeur, "18/10/2025", "false"},
  };
  for (const auto& c : cas) {
    Racine.SetTexte(u"");
    Consultation.GenreEspace = c.Espace;
    U().AjouterListeDatesSaisieAbsences(Consultation);
    EXPECT_EQ(Noeuds(u"/R/ListeDatesSaisieAbsences/Date").size(), 1u);
    EXPECT_EQ(Texte(u"/R/ListeDatesSaisieAbsences/Date"), c.Date);
    EXPECT_EQ(Texte(u"/R/DateCouranteActive"), c.Active);
  }
}

// ---------------------------------------------------------------- requests

TEST_F(Absences, LaFeuilleDAppelRefuseUneClasseOuUnGroupeNonLies) {
  const uint32_t eleve = Eleve(u"ARNAUD", Classe);
  const uint32_t eleveAutre = Eleve(u"BLANC", Autre);
  const uint32_t groupeLie = E.B.Groupe(u"LATIN");
  const uint32_t groupeAutre = E.B.Groupe(u"GREC");
  const TDateTime debut = EncodeDate(2025, 9, 1), fin = EncodeDate(2026, 7, 3);
  E.B.Appartenance(TypeGenreRessource::Groupe, groupeLie, eleve, debut, fin);
  E.B.Appartenance(TypeGenreRessource::Groupe, groupeAutre, eleveAutre, debut, fin);
  const uint32_t personnel = PersonnelDe(Classe);
  const struct {
    const char* Cas;
    uint32_t Classe, Groupe;
    const char* Message;
  } cas[] = {
      {"classe non liee, meme avec un groupe", Autre, groupeLie,
       "Vous n'avez pas accès à la feuille d'appel de cette classe"},
      {"groupe dont aucune classe n'est liee", 0, groupeAutre,
       "Vous n'avez pas accès à la feuille d'appel de ce groupe"},
      {"groupe d'une classe liee", 0, groupeLie, nullptr},
      {"classe liee", Classe, 0, nullptr},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    Racine.SetTexte(u"");
    Parametres.SetTexte(u"");
    if (c.Classe != 0) Article(u"Classe", E.B->XiClasse(), c.Classe);
    if (c.Groupe != 0) Article(u"Groupe", E.B->XiGroupe(), c.Groupe);
    Date(u"Date", u"15/10/2025");
    Executer<TRequeteHttpAbsenceSaisie>(Espace_Etablissement, personnel);
    if (c.Message != nullptr) {
      EXPECT_EQ(U8(Racine.Xml()), std::string("<R><Message T=\"3\">") + c.Message + "</Message></R>");
    } else {
      EXPECT_EQ(Texte(u"/R/Message"), "<absent>");
      EXPECT_EQ(Noeuds(u"/R/ListeEleves/Eleve").size(), 1u);
      EXPECT_EQ(Texte(u"/R/AvecSuppressionAutreAbsence"), "true");
    }
  }
}

// The window of input of a roll call, by lesson and time of day.
struct TCasFenetre {
  const char* Cas;
  double Heure;
  int Cours;  // 0 none, 1 the Wednesday lesson, 2 a lesson that does not exist
  uint32_t Debut, Fin;
};

class FenetreDeSaisie : public ::testing::TestWithParam<TCasFenetre> {};

TEST_P(FenetreDeSaisie, UneSequenceALHeureCouranteOuLeCours) {
  const TCasFenetre& c = GetParam();
  TEcole f(cJour + c.Heure / 24);
  const uint32_t matiere = f.E.Matiere(u"MATHS");
  const uint32_t cours = f.E.Cours(matiere, 22, 2, AbsencesEssai::Semaines(1, 44));
  f.E.Lien(cours, TypeGenreRessource::Classe, f.Classe);
  if (c.Cours == 1) f.Article(u"Cours", f.E.B->XiCours(), cours);
  if (c.Cours == 2) {
    IXMLNode noeud = f.Document.CreerElement(u"Cours");
    noeud.EcrireAttribut(u"N", u"987654");
    f.Parametres.AjouterEnfant(noeud);
  }
  f.Date(u"Date", u"15/10/2025");
  f.Executer<TRequeteHttpAbsenceSaisie>(Espace_Professeur, 0);
  EXPECT_EQ(f.Texte(u"/R/PlaceGrilleDebut"), std::to_string(Place(cJour, 0)));
  EXPECT_EQ(f.Texte(u"/R/PlaceSaisieDebut"), std::to_string(c.Debut));
  EXPECT_EQ(f.Texte(u"/R/PlaceSaisieFin"), std::to_string(c.Fin));
  EXPECT_EQ(f.Texte(u"/R/AvecSuppressionAutreAbsence"), "false");
}

INSTANTIATE_TEST_SUITE_P(
    UtilitaireHttpAbsence, FenetreDeSaisie,
    ::testing::Values(TCasFenetre{"sans cours, a 10h30", 10.5, 0, Place(cJour, 2), Place(cJour, 2)},
                      TCasFenetre{"sans cours, avant l'ouverture", 6, 0, Place(cJour, 0), Place(cJour, 0)},
                      // The test grid leaves Wednesday afternoon free: the
                      // open part of the day ends at noon.
                      TCasFenetre{"sans cours, apres la fin de la matinee", 18.5, 0, Place(cJour, 4), Place(cJour, 4)},
                      TCasFenetre{"avec le cours", 10.5, 1, Place(cJour, 2), Place(cJour, 3)},
                      TCasFenetre{"cours inexistant", 10.5, 2, 0, 0}));

TEST(UtilitaireHttpAbsence, LesCoursManquesDeLaMatiereDuCours) {
  const struct {
    const char* Cas;
    bool Ouverte;
    bool AutreMatiere;
    std::vector<uint32_t> Debuts;
  } cas[] = {
      {"absence close sur la journee", false, false, {Place(cJour, 2)}},
      // Open since last Wednesday: today's lesson, in progress, is not
      // missed yet, nor those of the weeks to come.
      {"absence ouverte", true, false, {Place(cJour - 7, 2)}},
      {"matiere qu'il n'a pas", false, true, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TEcole f;
    const uint32_t eleve = f.Eleve(u"ARNAUD", f.Classe);
    const uint32_t maths = f.E.Matiere(u"MATHS");
    const uint32_t cours = f.E.Cours(maths, 22, 2, AbsencesEssai::Semaines(1, 44));
    f.E.Lien(cours, TypeGenreRessource::Classe, f.Classe);
    const uint32_t autre = f.E.Cours(f.E.Matiere(u"HISTOIRE"), 20, 1, AbsencesEssai::Semaines(1, 44));
    f.E.Lien(autre, TypeGenreRessource::Classe, f.Classe);
    const uint32_t etranger = f.E.Cours(f.E.Matiere(u"ANGLAIS"), 23, 1, AbsencesEssai::Semaines(1, 44));
    if (c.Ouverte)
      f.E.Absence(eleve, Place(cJour - 7, 0), cOuverte);
    else
      f.E.Absence(eleve, Place(cJour, 0), Place(cJour, 9));
    f.Article(u"Eleve", f.E.B->XiEleve(), eleve);
    f.Article(u"Cours", f.E.B->XiCours(), c.AutreMatiere ? etranger : cours);
    f.Executer<TRequeteHttpAbsenceSaisie_Cours>(Espace_Professeur, 0);
    std::vector<uint32_t> debuts;
    for (const IXMLNode& noeud : f.Noeuds(u"/R/Cours/Debut")) debuts.push_back(std::stoul(U8(noeud.Texte())));
    EXPECT_EQ(debuts, c.Debuts);
  }
}

TEST_F(Absences, LaPresenceNeDonneQueCeQuiEstPublie) {
  const uint32_t eleve = Eleve(u"ARNAUD", Classe);
  E.Absence(eleve, Place(cJour, 0), Place(cJour, 4));
  TypeAbsenceRepas repas{};
  repas.NumeroEleve = eleve;
  repas.DateRepas = cJour;
  repas.GenreAbsenceRepas[RepasMidi] = TypeSetEtatAbsenceRepas{EAR_Prevue, EAR_Validee};
  repas.GenreAbsenceRepas[RepasSoir] = TypeSetEtatAbsenceRepas{EAR_Validee};
  const uint32_t numero = CreerLigne(*E.B->XiAbsenceRepas(), repas);
  // A meal of the next day is out of the span.
  repas.DateRepas = cJour + 1;
  CreerLigne(*E.B->XiAbsenceRepas(), repas);
  Article(u"Eleve", E.B->XiEleve(), eleve);
  Date(u"DateDebut", u"15/10/2025");
  Date(u"DateFin", u"15/10/2025");

  // Nothing published: the message alone.
  Executer<TRequeteHttpPresence>(Espace_Parent, 0);
  EXPECT_EQ(U8(Racine.Xml()),
            "<R><Message T=\"3\">Il n'est pas possible de consulter les absences / retards / repas / "
            "exclusions.</Message></R>");

  Racine.SetTexte(u"");
  Publier({u"PublierRepasNonPris"});
  Executer<TRequeteHttpPresence>(Espace_Parent, 0);
  const std::vector<IXMLNode> absences = Noeuds(u"/R/Absence");
  ASSERT_EQ(absences.size(), 2u);
  for (size_t i = 0; i < absences.size(); ++i) {
    Chaine valeur;
    absences[i].LireAttribut(u"G", valeur);
    EXPECT_EQ(U8(valeur), "22");
    absences[i].LireAttribut(u"N", valeur);
    EXPECT_EQ(U8(valeur), Ident(E.B->XiAbsenceRepas(), numero));
    EXPECT_EQ(U8(absences[i].SelectionnerNoeud(u"DemiJournee").Texte()), std::to_string(i));
    EXPECT_EQ(U8(absences[i].SelectionnerNoeud(u"DateDebut").Texte()), "15/10/2025");
  }
  EXPECT_EQ(Noeuds(u"/R/Matieres").size(), 0u);
  EXPECT_EQ(Noeuds(u"/R/Recapitulatifs/Recapitulatif").size(), 1u);
  EXPECT_EQ(Attribut(u"/R/Recapitulatifs/Recapitulatif", u"G"), "22");
  EXPECT_EQ(Texte(u"/R/Recapitulatifs/Recapitulatif/Nombre"), "2");
}

TEST_F(Absences, LaListeDesAbsencesResteVideSansLeDroitDeConsulter) {
  const uint32_t eleve = Eleve(u"ARNAUD", Classe);
  // Both on the end date, after its first place.
  E.Absence(eleve, Place(cJour, 2), Place(cJour, 4));
  Retard(eleve, Place(cJour, 6));
  // The day after the span.
  E.Absence(eleve, Place(cJour + 1, 0), Place(cJour + 1, 4));
  Date(u"DateDebut", u"13/10/2025");
  Date(u"DateFin", u"15/10/2025");
  // A staff member linked to the class but without profile.
  Executer<TRequeteHttpAbsencesEtRetards>(Espace_Etablissement, PersonnelDe(Classe));
  EXPECT_EQ(U8(Racine.Xml()), "<R><ListeAbsencesEtRetards/></R>");
  // Elsewhere every pupil's absence and lateness is listed.
  Racine.SetTexte(u"");
  Executer<TRequeteHttpAbsencesEtRetards>(Espace_Professeur, 0);
  EXPECT_EQ(Noeuds(u"/R/ListeAbsencesEtRetards/Absence[@G='13']").size(), 1u);
  EXPECT_EQ(Noeuds(u"/R/ListeAbsencesEtRetards/Absence[@G='14']").size(), 1u);
}

}  // namespace VlmUtilitaireHttpAbsenceTest
