#pragma once
// TUtilitaireHttpAbsence: the school-life events of pupils as the absence
// pages show them: the roll call of a class or group on a day (each pupil
// with his absences, lateness, course exclusions, infirmary visits,
// sanctions, exemptions and punishments), the dates on which absences may
// be entered, and the absence, lateness, exclusion, punishment and
// exemption fragments that the summaries reuse.
//
// The "Absence" event nodes tell their kind in G: 13 absence, 14 lateness,
// 15 course exclusion, 21 infirmary visit. Where the consultation is given
// and the space is the school-life staff's, an item of a class is written
// only when the connected staff member is linked to that class.
//
// Rows are read by copy; where a domain routine needs a current row, the
// table's cursor is saved and put back on every way out. An event that
// cannot be read is skipped, except an exclusion or an infirmary visit,
// whose missing row raises. Main thread only.
#include <cstdint>
#include <vector>

#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "web/ConteneurHttp.h"

class TUtilitaireDivers;
enum TypeGenreEspace : uint8_t;
struct TypeParametresHttpConsultation;

class TUtilitaireHttpAbsence : public TConteneurHttp {
  MK_CLASSE(TUtilitaireHttpAbsence);

 public:
  // References only: the builder list owns AUtilitaireDivers.
  TUtilitaireHttpAbsence(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee, TUtilitaireDivers* AUtilitaireDivers);

  // "ListeEleves" with one "Eleve" per pupil of the class (else of the
  // group) on the date who is not on internship that day, then the count
  // of those on internship as "NbStages", beside the list.
  void AjouterListeEleves(const TypeParametresHttpConsultation& AConsultation, const IXMLNode& APere, TDateTime ADate,
                          uint32_t ACours, uint32_t AProfesseur, uint32_t AClasse, uint32_t AGroupe,
                          TypeGenreEspace AGenreEspace) const;
  // One pupil with his day: flags, last place, exemptions, sanctions and
  // events, and the punishments the teacher gave him that day.
  void AjouterEleveDuJour(const TypeParametresHttpConsultation& AConsultation, const IXMLNode& APere,
                          TDateTime ADate, uint32_t ACours, uint32_t AProfesseur, uint32_t AEleve,
                          TypeGenreEspace AGenreEspace) const;
  // With AAvecCompteurs, the places of the absence per subject (one counter
  // per subject, in the subjects' index order) are added into
  // AComptesParMatiere: appended when it is empty, added item by item when
  // it has as many items, left alone otherwise.
  void AjouterAbsence(const TypeParametresHttpConsultation& AConsultation, const IXMLNode& APere,
                      std::vector<uint32_t>* AComptesParMatiere, bool AAvecCompteurs, bool AAvecHeures,
                      uint32_t AAbsence) const;
  void AjouterRetard(const TypeParametresHttpConsultation& AConsultation, const IXMLNode& APere,
                     uint32_t ARetard) const;
  // Raises for a missing punishment.
  void AjouterExclusion(const IXMLNode& APere, uint32_t APunition) const;
  // Raises for a missing visit.
  void AjouterPassageInfirmerie(const IXMLNode& APere, uint32_t APassage) const;
  void AjouterPunition(const IXMLNode& APere, uint32_t APunition) const;
  // "ListePunitions" only when the teacher gave the pupil at least one
  // punishment other than a course exclusion that day.
  void AjouterListePunitions(const IXMLNode& APere, uint32_t AEleve, TDateTime ADate, uint32_t AProfesseur) const;
  // In the teachers' space, the teacher's web profile lets him enter other
  // punishments than exclusions (true without teacher).
  bool AvecListePunitions(TypeGenreEspace AGenreEspace, uint32_t AProfesseur) const;
  // "Sanction" G 0 / G 1 for a temporary exclusion covering the morning /
  // the afternoon of the date; "EstExcluDefinitivement" for a definitive
  // exclusion started by then.
  void AjouterSanctions(const IXMLNode& APere, uint32_t AEleve, TDateTime ADate) const;
  // "Dispense" (G = the exemption's row number) with the course's places in
  // the date's week, when an exemption of the pupil covers the course then.
  void AjouterDispenseDeCours(const IXMLNode& APere, uint32_t AEleve, uint32_t ACours, TDateTime ADate) const;
  // One exemption of the list, with the hours it makes lost within
  // [ADebut, AFin].
  void AjouterDispense(const TypeParametresHttpConsultation& AConsultation, const IXMLNode& APere, TDateTime ADebut,
                       TDateTime AFin, uint32_t ADispense) const;
  // "ListeDatesSaisieAbsences" under the answer node: today (or, for the
  // staff, the last open day), then outside the staff's space the earlier
  // open days the member's profile allows, most recent first; and
  // "DateCouranteActive" beside it.
  void AjouterListeDatesSaisieAbsences(const TypeParametresHttpConsultation& AConsultation) const;

  TUtilitaireDivers* UtilitaireDivers() const { return FUtilitaireDivers; }

 private:
  // The visibility rule of the staff's space for an item of that class.
  bool EstVisible(const TypeParametresHttpConsultation& AConsultation, uint32_t AClasse) const;
  // "Eleve", "Classe" and "Regime" of an event node.
  void AjouterEleveClasseRegime(const IXMLNode& ANoeud, uint32_t AEleve, uint32_t AClasse) const;
  // The duration text of a number of places of the grid.
  Chaine DureeDePlaces(uint32_t ANombre) const;

  TUtilitaireDivers* FUtilitaireDivers;
};
