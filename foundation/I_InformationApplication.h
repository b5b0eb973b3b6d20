#pragma once
// The application information: which product and version every Part is
// running in, with the names and version texts shown to users. The
// application registers its object in the extension registry at start.
#include <cstdint>

#include "foundation/Interface.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"

class IInformationApplication : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}"_guid;
  // A kind code given at creation (9 by default; this program: 4).
  virtual uint8_t GetGenre() = 0;
  virtual void GetVersion(TypeVersion& AVersion) = 0;
  // The product name, also used as a folder name.
  virtual Chaine GetNomProduit() = 0;
  // The long product name of user messages.
  virtual Chaine GetNomLong() = 0;
  // The product name, a space and the year.
  virtual Chaine GetNomCommercial() = 0;
  // The text of the first ANombreNumeros numbers of AVersion, after its
  // name and APrefixe when they are given.
  virtual void GetTexteVersion(const TypeVersion& AVersion, int32_t ANombreNumeros, const Chaine& APrefixe,
                               Chaine& ATexte) = 0;
  virtual Chaine GetNomApplication() = 0;
  // The product code, also used as a folder name.
  virtual Chaine GetCode() = 0;
  virtual Chaine GetMillesime() = 0;
  // The two-letter code of the country setting in force at creation.
  virtual Chaine GetPays() = 0;
  virtual TypeProduitMorvaneKelsa GetProduit() = 0;

 protected:
  ~IInformationApplication() = default;
};

namespace I_InformationApplication {

// The object registered under IInformationApplication; nil when none is.
IPtr<IInformationApplication> InformationApplication();

}  // namespace I_InformationApplication
