#pragma once
// "PageDossiers": a pupil's school-life files (incident files grouped under
// a category and a motive, with their events) dated within the chosen
// period, and the year's counts of his absences, lateness,
// communications, exemptions, punishments and sanctions.
//  - Teachers' space: only for a teacher with the right to the files who
//    teaches the pupil (an empty answer otherwise); every file and event,
//    published or not, the teacher's rights on the files, and under each
//    count the events themselves with the class's average count.
//  - Parents' space: the published files and events over the whole year.
// Behaviour files are kept twelve months: an older one is never shown.
// The program-wide marking period is set for the request and given back
// on every way out. Created once per published base by the request
// registry; no state. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "web/RequeteHttpConsultation.h"

class TBaseXiVlm;
struct TypeDossier;
struct TypeElementDossier;

namespace VlmRequeteHttpDossiers {

// The teacher has the web right to the school-life files and teaches the
// pupil (the pupil's teaching team over the year).
bool ProfesseurVoitDossiersDEleve(TBaseXiVlm* ABase, uint32_t AProfesseur, uint32_t AEleve);

}  // namespace VlmRequeteHttpDossiers

class TRequeteHttpDossiers : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpDossiers);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;

 private:
  // "ListeDossiers" with the files the space may see between the dates;
  // the number of files written.
  int32_t AjouterDossiers(const TypeParametresHttpConsultation& AParametres, uint32_t AEleve, TDateTime ADebut,
                          TDateTime AFin) const;
  void AjouterElement(const IXMLNode& ADossier, uint32_t AElement, const TypeElementDossier& ALigne) const;
  // "ListeGenres": the year's counts, with their detail for a teacher.
  void AjouterGenres(const TypeParametresHttpConsultation& AParametres, uint32_t AEleve) const;
  void AjouterCommunication(const IXMLNode& APere, uint32_t ACommunication) const;
};
