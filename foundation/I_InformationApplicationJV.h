#pragma once
// The application information of this program's family: the version texts
// and titles built on the product's year.
#include <cstdint>

#include "foundation/I_InformationApplication.h"

class IInformationApplicationJV : public virtual IInformationApplication {
 public:
  static constexpr TGUID IID = "{A3501A7B-BC06-41E6-AFD8-C06756BEDA5F}"_guid;
  // "VIRAMEL 8.1" for versions below 9; otherwise "VIRAMEL" (or "VIRAMEL
  // .net"), " VS " when asked, then with one number or more the year, and
  // with two or more " - " and the numbers after the first.
  virtual void GetTexteVersionComplet(const TypeVersion& AVersion, bool AAvecNet, int32_t ANombreNumeros,
                                      bool AAvecVS, Chaine& ATexte) = 0;
  // GetTexteVersionComplet of the program's own version.
  virtual void GetTitre(int32_t ANombreNumeros, bool AAvecVS, bool AAvecNet, Chaine& ATexte) = 0;
  // The year of a version, from its first number.
  virtual void GetMillesimeVersion(const TypeVersion& AVersion, Chaine& ATexte) = 0;

 protected:
  ~IInformationApplicationJV() = default;
};

namespace I_InformationApplicationJV {

// The object registered under IInformationApplicationJV; nil when none is.
IPtr<IInformationApplicationJV> InformationApplicationJV();

}  // namespace I_InformationApplicationJV
