#pragma once
// The service interface of the letters sent, as the corrections made after a
// base is read record the letters of the absence follow-ups. The service
// itself lives in the domain layer, which declares its other operations;
// storage reaches it through the base's list of service proxies
// (ServicesInvocables::Service). Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "storage/Type_OptionOperationTableau.h"
#include "tables/teaching/TableCP_LettreEnvoyee.h"
#include "tables/teaching/Type_CategorieMessage.h"
#include "tables/teaching/Type_GenreIndividuMessage.h"

class TStream;

class IServiceLettreEnvoyee : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{38A4B43E-6D70-4341-9A53-C84DB226E520}"_guid;
  // Records a letter sent: its document (AFlux may be nil when none is
  // kept), its addressee, its target (the pupil, with the name of his class
  // on the sending date), its category, date and template, the header it was
  // printed with, the medium and the product that sent it.
  virtual void Creer(const Chaine& ANomFichier, TStream* AFlux, TypeGenreIndividuMessage AGenreDestinataire,
                     const Chaine& ANomDestinataire, uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreCible,
                     const Chaine& ANomCible, const Chaine& ANomClasseCible, uint32_t ANumeroCible,
                     TypeCategorieMessage ACategorie, TDateTime ADateEnvoi, const Chaine& ALibelleLettreType,
                     uint32_t ANumeroLettreType, uint32_t ANumeroEntete, TypeMediaLettreEnvoyee AMedia,
                     TypeProduitMessage AProduitEnvoyeur, uint32_t& ANumeroCree) = 0;
  // Deletes every letter sent; the refusals in the result (AOption says
  // whether the others still go). An implementation that does not offer it
  // raises the abstract-operation error.
  virtual IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption);

 protected:
  ~IServiceLettreEnvoyee() = default;
};

class TListeProxiesServicesInvocables;

namespace ServiceTrv_LettreEnvoyee {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceLettreEnvoyee(TListeProxiesServicesInvocables* AListe, IPtr<IServiceLettreEnvoyee>& AService);
}  // namespace ServiceTrv_LettreEnvoyee
