#pragma once
// The service interface of the school's letter templates, as the storage
// layer reaches it through the base's list of service proxies (the default
// templates of a base are created through it). The service itself lives in
// the domain layer. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "storage/ServiceCP_LettreType.h"
#include "tables/teaching/Type_CategorieMessage.h"
#include "tables/teaching/Type_GenreIndividuMessage.h"
#include "tables/teaching/Type_OptionVisibiliteMessage.h"
#include "tables/teaching/Type_OrigineCreationLettreType.h"
#include "tables/teaching/Type_ProduitMessage.h"

class IServiceLettreType : public virtual IServiceLettreTypeCP {
 public:
  static constexpr TGUID IID = "{03D0FE5C-6DBD-4565-9432-513B787B8AC8}"_guid;
  // A template whose document is AStreamFichier stored under ANomFichier;
  // its number in ANumeroCree. Nil on success.
  virtual IPtr<IResultat> Creer(const Chaine& ANomFichier, TFluxSerialisable* AStreamFichier,
                                TypeOrigineCreationLettreType AOrigineCreation, const Chaine& ALibelle,
                                TypeCategorieMessage ACategorie, uint32_t AIdentLettreTypeSuivante,
                                uint32_t ADelaiLettreTypeSuivante, TDateTime ADateCreation,
                                TypeGenreIndividuMessage AGenreDestinataire, TypeGenreIndividuMessage AGenreCible,
                                bool AProposeeParDefaut, TypeProduitsMessage AProduitsUtilisateurs,
                                TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceLettreType() = default;
};

namespace ServiceTrv_LettreType {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceLettreType(TListeProxiesServicesInvocables* AListe, IPtr<IServiceLettreType>& AService);
}  // namespace ServiceTrv_LettreType
