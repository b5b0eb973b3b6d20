#pragma once
// The timetable of the calendar tests, added to a test base that already
// holds a teacher and a pupil (web/tests/EcoleConnexionEssai.h): shared by
// the export's tests and by the test space server (tools/ServeurEspacesEssai
// --calendrier), whose Python test reads the files.
//
// The grid: 10 places a day, place i from (8 + i)h to (9 + i)h; Tuesday
// 2025-11-11 (week 11) a public holiday. The pupil is in class 6A for the
// year. The teacher's courses, all with 6A:
//   Lundi     Maths, Monday 08h-10h, weeks 1 to 12, room B12 of site Annexe
//   Mercredi  the subject "Histoire, géo; arts\plastiques", Wednesday
//             10h-11h, weeks 1 to 44, with group "Latin" too, cancelled
//             in week 2
//   Mardi     Maths, Tuesday 14h-15h, week 11 only (the holiday)
//   Ete       Maths, Thursday 08h-09h, week 30 only
// and a course of another teacher the pupil has: Vendredi, SVT, Friday
// 09h-10h, weeks 1 to 4.
#include <cstdint>

class TBaseCouranteEssai;

class TEcoleCalendrierEssai {
 public:
  TEcoleCalendrierEssai(TBaseCouranteEssai& ABase, uint32_t AProfesseur, uint32_t AEleve);

  // The calendar export in the web rights of the teacher's profile.
  void AutoriserExport(uint32_t AProfesseur, bool AAutorise);
  // The web publication's "PublierICAL".
  void PublierICAL(bool APublie);

  uint32_t Classe = 0, Groupe = 0, AutreProfesseur = 0;
  uint32_t Lundi = 0, Mercredi = 0, Mardi = 0, Ete = 0, Vendredi = 0;

 private:
  uint32_t Matiere(const char16_t* ALibelle);
  uint32_t Cours(uint32_t AMatiere, uint32_t APlace, uint32_t ADuree, uint8_t APremiere, uint8_t ADerniere);
  void Lien(uint32_t ACours, uint8_t AGenre, uint32_t ARessource);

  TBaseCouranteEssai& FBase;
  uint32_t FPublierICAL = 0;
};
