#pragma once
// TUtilitaireHttpCahierDeTextes: the lesson book of the web spaces. It
// writes the entries of courses (one per course and week, with their
// contents, attached documents and homework), the homework lists of a
// class, a group or a pupil, and the link of each attached file; it answers
// the timetable whether homework is due on the day of a course, and whether
// a teacher may read the lesson book of a course.
//
// Created once per published base by the builder list; keeps no state
// between calls and reads rows by copy, so that the callers' table cursors
// stay where they were. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/Graphiques.h"
#include "web/ConteneurHttp.h"

class TUtilitaireDivers;
struct TypeDomaine;
struct TypeParametresHttpConsultation;

namespace VlmUtilitaireHttpCahierDeTextes {

// The day and start time of the course in week ASemaine (from 1); 0 when
// the course (or its father) cannot be read or the week is 0.
TDateTime DateHeureDeCoursDansSemaine(TBaseXiVlm* ABaseXiVlm, uint32_t ACours, uint32_t ASemaine);
// The homework due on AJour that goes with the course, in due-date order:
// that of the entries of courses of its subject whose first class is its
// first class, or whose first group is one of that class's pupils' groups
// that day; for a course without a class, whose first group is its first
// group, or whose first class is one of that group's pupils' classes.
TypeListeCardinal TravauxDuJourDeCours(TBaseXiVlm* ABaseXiVlm, uint32_t ACours, TDateTime AJour);

}  // namespace VlmUtilitaireHttpCahierDeTextes

// The colour of a subject without a meta-subject colour: light grey.
inline constexpr TColor cCouleurMatiereCahierDeTextes = 0xEEEEEE;

class TUtilitaireHttpCahierDeTextes : public TConteneurHttp {
  MK_CLASSE(TUtilitaireHttpCahierDeTextes);

 public:
  // References only: the builder list owns the other builder.
  TUtilitaireHttpCahierDeTextes(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee, TUtilitaireDivers* AUtilitaireDivers);

  // The lesson-book page: the weeks of "Domaine", or else those of
  // "DateDebut" to "DateFin"; the teachers' and inspectors' view, or the
  // pupils' and families' one.
  void AjouterCahierDeTextes(const TypeParametresHttpConsultation& AConsultation) const;
  // The entries of the courses of the class or group of "Ressource" (and,
  // on the class lesson-book tab, its homework list first).
  void AjouterListesEnseignant(const TypeParametresHttpConsultation& AConsultation, const TypeDomaine& ASemaines,
                               TDateTime ADateFin, TDateTime ADateDebut) const;
  // The homework of the member pupil, then the entries of his courses.
  void AjouterListesEleve(const TypeParametresHttpConsultation& AConsultation, const TypeDomaine& ASemaines,
                          TDateTime ADateFin, TDateTime ADateDebut) const;
  // The course sheet's lesson book, when the space and tab may show it.
  void AjouterCahierDeTextesDeCours(const TypeParametresHttpConsultation& AConsultation, uint32_t ACours,
                                    const TypeDomaine& ASemaines) const;
  // The entries of one course, week by week from the first to the last
  // week of ASemaines; nothing unless AAffiche. AEleve (0 for none): the
  // pupil who must attend the course that week.
  void AjouterEntreesDeCours(const TypeParametresHttpConsultation& AConsultation, const IXMLNode& APere,
                             bool AAvecEleves, bool AAvecTravaux, bool AAffiche, uint32_t AEleve,
                             const TypeDomaine& ASemaines, uint32_t ACours) const;
  // One homework ("TravailAFaire"); with details its subject, the day it was
  // given and its colours; with pupils the pupils it is given to.
  void AjouterTravailAFaire(const TypeParametresHttpConsultation& AConsultation, const IXMLNode& APere,
                            bool AAvecDetails, bool AAvecEleves, uint32_t ATravailAFaire) const;
  // One course content ("ContenuDeCours").
  void AjouterContenuDeCours(const TypeParametresHttpConsultation& AConsultation, const IXMLNode& APere,
                             uint32_t AContenu) const;
  // One attached document ("PieceJointe"); a stored file carries its
  // enciphered link "Url", a web address none.
  void AjouterPieceJointe(const TypeParametresHttpConsultation& AConsultation, const IXMLNode& APere,
                          uint32_t ADocument) const;
  // Homework of the course's subject and class (or group) is due on the day
  // of the course in week ASemaine.
  bool ExisteTravailAFairePourCours(const TypeParametresHttpConsultation& AConsultation, uint32_t ACours,
                                    uint32_t ASemaine) const;
  // The search behind ExisteTravailAFairePourCours; with AAvecListe it
  // writes every match under "ListeTravauxAFaire" of the answer node and
  // answers false.
  bool AjouterTravauxAFaireDeCours(const TypeParametresHttpConsultation& AConsultation, uint32_t ACours,
                                   bool AAvecListe, uint32_t ASemaine) const;
  // The meta-subject's colour of the subject, the light grey without one.
  TColor CouleurMatiere(uint32_t AMatiere) const;
  // The pupil attends the course of the homework's entry on its due date,
  // and the homework is given to every pupil or names him.
  bool TravailAFaireConcerneEleve(uint32_t ATravailAFaire, uint32_t AEleve) const;
  // The teacher may read every lesson book, or teaches the course.
  bool PeutConsulterCahierDeTextesDeCours(uint32_t AProfesseur, uint32_t ACours) const;

 private:
  TUtilitaireDivers* FUtilitaireDivers;
};
