#pragma once
// The small school of the lesson-book tests, on the course tests' grid (10
// one-hour places a day from 08:00, Monday to Friday; week 7 starts Monday
// 2025-10-13): classes "Élan" and "Fleur" (named so that byte order and
// the French order differ), the group "Latin" made of pupils of both, a
// pupil of each class in the group and one of "Élan" outside it; teachers
// DUPONT and MARTIN; Maths for "Élan" on Mondays at 08:00 and Latin for the
// group on Wednesdays at 14:00, both weeks 1 to 10, taught by DUPONT.
// Lesson-book rows are made plainly; the builders stand over the base with
// a published-files manager that publishes external files of kind 1.
#include <cstdint>
#include <memory>
#include <string>

#include "domain/tests/AbsencesEssai.h"
#include "pages/ListeUtilitaires.h"
#include "platform/DocumentXml.h"
#include "tables/lesson-book/Type_GenreElementCDT.h"
#include "tables/lesson-book/Type_GenreTravailAFaire.h"
#include "tables/types/Type_NatureLienExterne.h"
#include "web/RequeteHttpConsultation.h"
#include "web/VlmXmlDonnee.h"

class TGestionnaireFichiersPubliesRurovEra;
class TXiClientServeur_;

namespace CahierDeTextesEssai {

class TEcoleCahierDeTextes : public AbsencesEssai::TEcoleAbsences {
 public:
  TEcoleCahierDeTextes();
  ~TEcoleCahierDeTextes();

  // A lesson-book entry of the course for one week.
  uint32_t Entree(uint32_t ACours, uint8_t ASemaine, bool APublie);
  // A homework placed in the entry.
  uint32_t Travail(uint32_t ACahier, TDateTime APourLe, const char16_t* ALibelle,
                   TypeGenreTravailAFaire AGenre = G2_AFaire, const char16_t* ATitre = u"Exercices");
  // A course content placed in the entry (ACahier 0: in none).
  uint32_t Contenu(uint32_t ACahier, const char16_t* ATitre, uint32_t ACategorie = 0);
  // A document of the teacher: a web address, or a published file.
  uint32_t Lien(uint32_t AProfesseur, const char16_t* ALibelle, const char16_t* AAdresse);
  uint32_t Fichier(uint32_t AProfesseur, const char16_t* ALibelle, const char16_t* ACheminRelatif);
  // Publishes the external files made so far.
  void Publier();
  void Joindre(uint32_t ADocument, TypeGenreElementCDT AGenre, uint32_t AElement);
  void PourEleve(uint32_t ATravail, uint32_t AEleve);
  uint32_t Ident(TXiClientServeur_& ATable, uint32_t ANumero) const;

  // The record of a page request of AEspace on AOnglet by AUtilisateur
  // about AMembre; the answer under a fresh "R", the parameters under "P".
  // The session's cipher writes "chiffre(<url>)".
  TypeParametresHttpConsultation Consultation(TypeGenreEspace AEspace, TypeGenreOngletInternet AOnglet,
                                              uint32_t AUtilisateur, uint32_t AMembre);

  uint32_t Elan, Fleur, Latin, EleveElan, EleveFleur, EleveHorsGroupe, Dupont, Martin, Maths, MatiereLatin;
  uint32_t CoursMaths, CoursLatin;
  std::unique_ptr<TGestionnaireFichiersPubliesRurovEra> Gestionnaire;
  std::unique_ptr<TXmlDonnee> Donnee;
  std::unique_ptr<TListeUtilitaires> Utilitaires;
  IXMLDocument Document, DocumentParametres;
  IXMLNode Reponse, Parametres;

 private:
  bool FPublie = false;
};

// Sets the publication setting "PublierCahierDeTextes" of the timetable
// tab on.
void PublierCahierDeTextes(TEcoleCahierDeTextes& AEcole);

// The text of the first node at the path, "" when none.
std::string Texte(const IXMLNode& ANoeud, ChaineVue AChemin);
// The number of nodes at the path.
size_t Nombre(const IXMLNode& ANoeud, ChaineVue AChemin);
// The names of the element children, blank-separated.
std::string Enfants(const IXMLNode& ANoeud);

}  // namespace CahierDeTextesEssai
