#pragma once
// The service interface of the school-life files, its getter, its call
// wrappers on the current base's list of service proxies (False when the
// call raised or answered an error, AppelService.h), the walks over a
// file's elements, and the repair run after loading a base older than
// 9.0.0.11 that removes a punishment's duplicate files. Main thread only.
#include <cstdint>

#include "domain/VlmOutilsBase.h"
#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "platform/TableauDynamique.h"
#include "storage/Type_OptionOperationTableau.h"
#include "tables/teaching/Type_GenreElementDossier.h"

class TListeProxiesServicesInvocables;

class IServiceDossier : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{70B7DADC-4393-4490-9E4E-6F97F42F1737}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele",
                                                    u"CreerPourElementDeGenre",
                                                    u"Modifier",
                                                    u"ModifierPublicationWeb",
                                                    u"ModifierObjetDossier",
                                                    u"ModifierObjetDossierTableau",
                                                    u"ModifierPersonnel",
                                                    u"ModifierProfesseur",
                                                    u"ModifierLieu",
                                                    u"ModifierVictime",
                                                    u"ModifierTemoin",
                                                    u"ModifierDeploye",
                                                    u"ModifierDeployeTableau",
                                                    u"Supprimer",
                                                    u"SupprimerTableau",
                                                    u"SupprimerDossiersComportementDePlusDUnAn"};

  virtual void CreerPourElementDeGenre(TypeGenreElementDossier AGenreElementDossier, uint32_t ANumeroElementDossier,
                                       uint32_t ANumeroObjetDossier, uint32_t ANumeroProfesseur,
                                       uint32_t& ANumeroCree) = 0;
  virtual void ModifierPublicationWeb(uint32_t ANumeroDossier, bool AEstPublie, bool APublierLesElementsDuDossier) = 0;
  virtual void Supprimer(uint32_t ANumeroDossier) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauDossiers,
                                           TypeOptionOperationTableau AOption) = 0;
  virtual void SupprimerDossiersComportementDePlusDUnAn() = 0;

 protected:
  ~IServiceDossier() = default;
};

namespace ServiceTrv_Dossier {

// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil).
void ServiceDossier(TListeProxiesServicesInvocables* AListe, IPtr<IServiceDossier>& AService);

// Creates the file of an element; the new file becomes current.
bool CreerPourElementDeGenreEtAcceder(uint32_t ANumeroElement, TypeGenreElementDossier AGenre,
                                      uint32_t ANumeroObjetDossier, uint32_t ANumeroProfesseur);
bool Supprimer(uint32_t ANumero);
// The file under the files' cursor.
bool SupprimerCourant();
// No call for an empty array; the others still go past a refused file.
bool SupprimerTableau(TOpenArray<uint32_t> ATableau);

// Walks: each element made current in the elements' cursor, ARoutine called
// until it answers True (the next element is fetched first, so ARoutine may
// delete the current one); the cursor is put back. True when stopped.
bool PourChaqueElementDuDossier(uint32_t ANumeroDossier, const TypeFonctionParcours& ARoutine);
bool PourChaqueElementDuDossierCourant(const TypeFonctionParcours& ARoutine);
// The elements that point to that absence, punishment, sanction...
bool PourChaqueElementDeGenre(TypeGenreElementDossier AGenre, uint32_t ANumeroElement,
                              const TypeFonctionParcours& ARoutine);
int32_t NombreElementsDuDossierCourant();

// A punishment pointed to by several files keeps only those holding other
// elements too, or, when every file holds that punishment alone, the file of
// its highest-numbered element. Each deletion goes to the event journal with
// the file's ident; a refused deletion does not stop the repair.
void SupprimerDossiersEnDoubleDesPunitions();

}  // namespace ServiceTrv_Dossier
