#pragma once
// TServiceMailType: the school's mail templates, the only mail-template
// service a registry creates. Beside the common methods, the creation and
// the change of a whole template; both mark the template as the school
// base product's (whatever the row held before), store the category and the
// origin as checked integers (a value outside its enumeration raises) and
// the visibility set as a cardinal. Registers IServiceMailType with mask
// 10, in place of the common interface. Main thread only.
#include <cstdint>

#include "services/communication/ImplServiceCP_MailType.h"
#include "services/interfaces/ServiceTrv_MailType.h"

class TServiceMailType final : public TServiceMailTypeCP, public IServiceMailType {
  MK_CLASSE(TServiceMailType);

 public:
  using TServiceMailTypeCP::TServiceMailTypeCP;

  void EnregistrerProxies() override;

  // From the table's defaults, references checked, created (no
  // transaction).
  IPtr<IResultat> Creer(TypeOrigineCreationMailType AOrigineCreation, TypeCategorieModeleMail ACategorie,
                        const Chaine& ALibelle, const Chaine& AObjet, const Chaine& ATexte,
                        TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) override;
  // Checked as modifiable; every field but the Ident rewritten.
  IPtr<IResultat> Modifier(uint32_t ANumeroMailType, TypeOrigineCreationMailType AOrigineCreation,
                           TypeCategorieModeleMail ACategorie, const Chaine& ALibelle, const Chaine& AObjet,
                           const Chaine& ATexte, TypeOptionsVisibiliteMessage AOptionsVisibilite) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
