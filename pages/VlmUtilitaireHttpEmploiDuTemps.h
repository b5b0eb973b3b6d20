#pragma once
// TUtilitaireHttpEmploiDuTemps: the timetable of a class (with its groups),
// a teacher or a pupil as XML: one "Cours" node per course and per week in
// which it takes place inside the asked span, with its status, places,
// date, colours and texts, and, in the teacher's space, the lesson-book
// flags of each course. Also the weeks in which a resource has courses and a
// pupil's internship days, and the small helpers of the course sheet and of
// the substitutions page.
//
// Created once per published base by the builder list; keeps no state
// between calls. Every operation leaves the tables' cursors and the domain
// layer's period selection as it found them, also when an exception passes.
// Main thread only.
#include <cstdint>

#include "platform/DocumentXml.h"
#include "platform/Graphiques.h"
#include "tables/timetable/Type_StatutCours.h"
#include "web/ConteneurHttp.h"

class TUtilitaireDivers;
class TUtilitaireHttpCahierDeTextes;
struct MappingCardinalDomaine;
struct TypeCours;
struct TypeParametresHttpConsultation;
enum TypeHttpRessource : uint8_t;

class TUtilitaireHttpEmploiDuTemps : public TConteneurHttp {
  MK_CLASSE(TUtilitaireHttpEmploiDuTemps);

 public:
  // References only: the builder list owns the other builders.
  TUtilitaireHttpEmploiDuTemps(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee,
                               TUtilitaireHttpCahierDeTextes* AUtilitaireCahierDeTextes,
                               TUtilitaireDivers* AUtilitaireDivers);

  // The timetable page: the calendar export's parameter, the span read from
  // "DateDebut"/"DateFin", "Domaine" or "NumeroSemaine", and the courses of
  // the resource the space and tab designate.
  void AjouterEmploiDuTemps(const TypeParametresHttpConsultation& AParametres) const;
  // "Domaine": the weeks of the year in which the resource has courses;
  // with AAvecJoursStage, for a pupil, "JoursStage" (one flag per day from
  // the first day of the year's first week) when he has internship days.
  void AjouterDomainePresence(const TypeParametresHttpConsultation& AParametres, bool AAvecJoursStage) const;
  // The resource of the child "Ressource" of the parameter node: its kind
  // (G) and its article through the class, teacher or pupil utility; 0 for
  // any other kind or when it cannot be read.
  void LireRessource(const TypeParametresHttpConsultation& AParametres, uint32_t& ANumero,
                     TypeHttpRessource& AGenre) const;
  // The entities "Matiere" and "Niveau" of the parameter node; 0 when absent.
  void LireFiltres(const TypeParametresHttpConsultation& AParametres, uint32_t& AMatiere, uint32_t& ANiveau) const;
  // The colour of the subject's meta-subject; light grey (238, 238, 238)
  // when there is none.
  TColor GetCouleurMatiere(uint32_t ANumeroMatiere) const;
  // 0 for no course; EnseignementAnnule when the course is changed in the
  // week by any cause; otherwise its status.
  TypeStatutCours GetGenreCours(uint32_t ANumeroCours, uint32_t ASemaine) const;
  // The teacher has an absence covering the course's places in the week;
  // false for a course that does not exist.
  bool EstProfesseurAbsentPendantCours(uint32_t ANumeroCours, uint32_t ANumeroProfesseur, uint32_t ASemaine) const;

  // One "Cours" node for the course in the week under the answer node, as
  // the timetable of the resource (kind, number) shows it. False, with ANoeud
  // nil, when nothing is written (no course, holiday, outside the year, or
  // hidden by its replacement).
  bool AjouterCours(const TypeParametresHttpConsultation& AParametres, uint32_t ANumeroCours, uint32_t ASemaine,
                    TypeHttpRessource AGenre, uint32_t ARessource, IXMLNode& ANoeud) const;
  // AjouterCours for the kind, then what that kind's timetable adds.
  bool AjouterCoursClasse(const TypeParametresHttpConsultation& AParametres, uint32_t ANumeroCours,
                          uint32_t AClasse, uint32_t ASemaine) const;
  bool AjouterCoursProfesseur(const TypeParametresHttpConsultation& AParametres, uint32_t ANumeroCours,
                              uint32_t AProfesseur, uint32_t ASemaine) const;
  bool AjouterCoursEleve(const TypeParametresHttpConsultation& AParametres, uint32_t ANumeroCours, uint32_t AEleve,
                         uint32_t ASemaine) const;
  // Every course of the map in each week of its domain (1 to 55, ascending),
  // courses in number order; a subject or level filter of 0 lets all pass.
  void AjouterListeCours(const TypeParametresHttpConsultation& AParametres, const MappingCardinalDomaine& ACours,
                         uint32_t AMatiere, uint32_t ANiveau, TypeHttpRessource AGenre, uint32_t ARessource) const;
  // The lesson-book flags of the course in the week under ANoeud ("AvecCdTPublie",
  // with AAvecCharge "AvecChargeTAF"; in the teacher's space the entry, its
  // progression details with AAvecDetails, and "AvecVisa").
  void AjouterInfosCahierDeTextes(const TypeParametresHttpConsultation& AParametres, const IXMLNode& ANoeud,
                                  bool AAvecDetails, bool AAvecCharge, uint32_t ASemaine,
                                  uint32_t ANumeroCours) const;

 private:
  // The course is changed in the week (by any cause) and the resource has,
  // at the same places that week, a replacement or else a standby course.
  bool EstRemplaceDansSemaine(uint32_t ANumeroCours, uint32_t ASemaine, TypeHttpRessource AGenre,
                              uint32_t ARessource) const;
  void AjouterContenus(const IXMLNode& ANoeud, uint32_t ANumeroCours, const TypeCours& ACours,
                       TypeHttpRessource AGenre, uint32_t ARessource) const;
  void AjouterDetailsAffectation(const TypeParametresHttpConsultation& AParametres, const IXMLNode& ANoeud,
                                 uint32_t ACahierDeTexte) const;
  void AjouterContenusAffectes(const IXMLNode& ANoeud, uint32_t ACahierDeTexte) const;

  TUtilitaireHttpCahierDeTextes* FUtilitaireCahierDeTextes;
  TUtilitaireDivers* FUtilitaireDivers;
};
