#pragma once
// Treatments run after every load (open or creation) of a product base: each
// brings data written by an older version of the program in line with what
// the current one expects, or checks what must hold at every load. Every
// change goes through the base's services, as a user's change would; a
// refusal skips the row concerned and the treatment goes on. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"

class TBaseXi;
class TNetBase;
class TBaseXiVlm;
struct TypeVersion;

// The domain layer's default exam publication dates: it registers this in
// the extension registry; without it, the dates are left as they are.
class IDatesPublicationBrevetBase : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{995D606E-90C1-431A-A739-78F5052A22FA}"_guid;
  // Gives each class the default exam publication date of its marking kind.
  virtual void AppliquerDatesPublicationBrevet(TBaseXi* ABaseXi) = 0;

 protected:
  ~IDatesPublicationBrevetBase() = default;
};

namespace TraitementsApresChargementVlm {

// Runs every treatment due for the version the base was read with, in order.
void TraitementsApresChargement(TNetBase* ANetBase, TBaseXiVlm* ABaseXi, const TypeVersion& AVersionLue);

// Gives every contact-details row whose SMS permission byte is neither 0 nor 1
// the permission "has a mobile number". Answers the number of rows changed.
uint32_t CorrigerSMSAutoriseCoordonnees(TBaseXiVlm* ABaseXi);

// The treatments of the list, each answering how many rows it changed (those
// that show a count in debug mode show it themselves).
uint32_t ForcerDroitsPublipostageMaitresDeStage(TBaseXiVlm* ABaseXi);
uint32_t AutoriserCourrierPersonnelsEtInspecteurs(TBaseXiVlm* ABaseXi);
uint32_t CreerCompetenceAutoEvaluation(TBaseXiVlm* ABaseXi);
uint32_t CreerInfosBrevet(TBaseXiVlm* ABaseXi);
uint32_t RattacherSousItemsAuxCompetences(TBaseXiVlm* ABaseXi);
uint32_t AffecterAutorisationPersonnels(TBaseXiVlm* ABaseXi);
uint32_t ReaffecterExamensScolaires(TBaseXiVlm* ABaseXi);
uint32_t RenommerMetaMatieresTechno(TBaseXiVlm* ABaseXi);
uint32_t CorrigerMasquerHistoireDesArts(TBaseXiVlm* ABaseXi);
uint32_t RenommerMetaMatiereEconomieFamiliale(TBaseXiVlm* ABaseXi);
uint32_t AutoriserEmailsEleves(TBaseXiVlm* ABaseXi);
uint32_t AutoriserNotesInternet(TBaseXiVlm* ABaseXi);
uint32_t CorrigerGenresConnexion(TBaseXiVlm* ABaseXi);
uint32_t CorrigerCodesCompetences(TBaseXiVlm* ABaseXi);
uint32_t CorrigerMetaMatieresDesMatieres(TBaseXiVlm* ABaseXi);
uint32_t CorrigerIndicatifsTelephone(TBaseXiVlm* ABaseXi);
uint32_t CorrigerEtiquetteChangementDeSalle(TBaseXiVlm* ABaseXi);

// A save of a login record refused by the service is tried again with a
// counter appended to the login, at most this many times.
inline constexpr uint32_t cNombreMaxEssaisLoginTAC = 99;

}  // namespace TraitementsApresChargementVlm
