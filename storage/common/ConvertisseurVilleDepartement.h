#pragma once
// TConvertisseurVilleDepartement: turns a town's label and a department's
// code, or a place text such as "Lyon (69)", into the numbers of the town
// and department rows of one school base, creating the missing rows
// through that base's services. The storage layer uses it while it reads
// old bases, which kept towns and departments as texts inside addresses
// (it is registered in the converter dictionary under
// "VilleDepartementAvantTarvik" by the first old table instanciated that
// needs it, and owned by the dictionary); the domain layer uses it over
// the bases it works on.
//
// A failed service call is no error here: its number stays 0 and the
// conversion goes on, so a town whose department could not be created is
// looked for and created without department. Works on the base given,
// never on the current one; the base object is not owned and must outlive
// the converter. Main thread only.
#include <cstdint>

#include "platform/Classe.h"
#include "platform/Texte.h"

class TBaseXiTrv;

class TConvertisseurVilleDepartement : public TObject {
  MK_CLASSE(TConvertisseurVilleDepartement);

 public:
  explicit TConvertisseurVilleDepartement(TBaseXiTrv* ABaseXiTrv);

  // Both numbers 0; blank texts count as empty. With a code: the
  // department of that code (in the form the departments keep their codes:
  // "1" is "001"), created with an empty label when missing. With a label:
  // the town of that label in that department (0: none), else the town of
  // that label without department, which then joins the department when
  // there is one, else a new town of that label in the department.
  void ConvertirDepuisLibelles(const Chaine& ACodeDepartement, const Chaine& ALibelleVille,
                               uint32_t& ANumeroDepartement, uint32_t& ANumeroVille);
  // The same from a place text cut by DecouperLieu; both 0 when it cannot be
  // cut.
  void ConvertirDepuisLieu(const Chaine& ALieu, uint32_t& ANumeroDepartement, uint32_t& ANumeroVille);
  // A town followed by its department's code in parentheses: the town is
  // the text before the first "(" (the whole text without one), the code
  // the text between it and the first ")" after it (none without one); both
  // trimmed. False when the town is empty.
  static bool DecouperLieu(const Chaine& ALieu, Chaine& AVille, Chaine& ACodeDepartement);

 private:
  TBaseXiTrv* FBaseXiTrv;  // not owned
};
