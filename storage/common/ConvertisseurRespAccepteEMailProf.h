#pragma once
// TConvertisseurRespAccepteEMailProf: whether each guardian of an old base
// accepts e-mail from the teachers. Older products kept that flag inside
// the guardian; the school base keeps it on each pupil-guardian link. The
// guardians' instanciator registers it in the converter dictionary as
// "ResponsableAccepteEMailProf"; the old guardians' formats record each
// guardian while they are read, and the links read after them look their
// guardian up. Owned by the dictionary. Main thread only.
#include <cstdint>
#include <unordered_map>

#include "foundation/DictionnaireConvertisseurs.h"

class TConvertisseurRespAccepteEMailProf : public TObjetInterfacable, public ITranslateurCardinal {
  MK_CLASSE(TConvertisseurRespAccepteEMailProf);

 public:
  TConvertisseurRespAccepteEMailProf();

  // Records the guardian of stored ident AIdentResponsable; AAccepteEMail
  // other than 0 means the guardian accepts teachers' e-mail. A guardian
  // recorded twice keeps the last value.
  void AjouterTranslation(uint32_t AIdentResponsable, uint32_t AAccepteEMail) override;
  // 1 when the guardian was recorded as accepting, 0 otherwise (never
  // recorded included).
  uint32_t Translater(uint32_t AIdentResponsable) override;
  // The same as a truth value.
  bool AccepteEMail(uint32_t AIdentResponsable) const;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  std::unordered_map<uint32_t, bool> FDictionnaireAccepteEMail;
};
