#pragma once
// The page requests of the roll call and of the families' absence page:
//  - "PageSaisieAbsences_General": what the roll call needs first (default
//    lateness, exclusion reasons, punishment natures, dates of input);
//  - "PageSaisieAbsences": the pupils of a lesson, class or group on a day,
//    with the window of places in which absences are entered;
//  - "PageSaisieAbsences_Cours": the lessons of the subject an absent pupil
//    missed;
//  - "PageMobileListeCours" and "PageMobileFeuilleAppel": the same on the
//    teachers' mobile space;
//  - "PagePresence": a pupil's absences, lateness, exclusions and missed
//    meals over a span, with the hours missed per subject and the totals,
//    as the publication settings allow.
// The answers are written through TUtilitaireHttpAbsence; refusals are the
// string "Message" alone. Objects are created once per published base by
// the request registry and keep no state. Main thread only.
#include "web/RequeteHttpConsultation.h"

class TUtilitaireHttpAbsence;

// What every request of the roll call shares: its builder.
class TRequeteHttpAbsence : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpAbsence);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

 protected:
  TUtilitaireHttpAbsence& UtilitaireAbsence() const;
  // The class and group of the lesson: its first class and first group.
  void ClasseEtGroupeDeCours(uint32_t ACours, uint32_t& AClasse, uint32_t& AGroupe) const;
};

class TRequeteHttpAbsenceSaisie_General : public TRequeteHttpAbsence {
  MK_CLASSE(TRequeteHttpAbsenceSaisie_General);

 public:
  using TRequeteHttpAbsence::TRequeteHttpAbsence;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};

class TRequeteHttpAbsenceSaisie : public TRequeteHttpAbsence {
  MK_CLASSE(TRequeteHttpAbsenceSaisie);

 public:
  using TRequeteHttpAbsence::TRequeteHttpAbsence;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};

class TRequeteHttpAbsenceSaisie_Cours : public TRequeteHttpAbsence {
  MK_CLASSE(TRequeteHttpAbsenceSaisie_Cours);

 public:
  using TRequeteHttpAbsence::TRequeteHttpAbsence;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};

class TRequeteHttpAbsenceMobileFeuilleAppel : public TRequeteHttpAbsence {
  MK_CLASSE(TRequeteHttpAbsenceMobileFeuilleAppel);

 public:
  using TRequeteHttpAbsence::TRequeteHttpAbsence;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};

class TRequeteHttpPresence : public TRequeteHttpAbsence {
  MK_CLASSE(TRequeteHttpPresence);

 public:
  using TRequeteHttpAbsence::TRequeteHttpAbsence;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};

class TRequeteHttpAbsenceMobileListeCours : public TRequeteHttpAbsence {
  MK_CLASSE(TRequeteHttpAbsenceMobileListeCours);

 public:
  using TRequeteHttpAbsence::TRequeteHttpAbsence;
  // The dates of input, then the teacher's timetable over the days they
  // span, which the timetable reads from the parameters.
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
