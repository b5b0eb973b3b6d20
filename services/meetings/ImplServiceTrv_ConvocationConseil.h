#pragma once
// The persons convoked to a class council without being resources of its
// course: its president, pupil delegates, guardians and other staff. A
// staff member is never convoked to one council both as president and as
// other staff: the creations refuse the second ("Modification impossible"),
// while the changes of the convoked person do not look. The table keeps a
// person to one convocation per kind and council, and checks the council
// and the person. Nothing cascades. Registered with mask 10; the array
// operations count no success. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ConvocationConseil.h"

class TXiConvocationConseil;
class TXi;

class TServiceConvocationConseil final : public TServiceLocal, public IServiceConvocationConseil {
  MK_CLASSE(TServiceConvocationConseil);

 public:
  TServiceConvocationConseil(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given, without the exclusivity check.
  void CreerSurModele(TypeConvocationConseil& AConvocationConseil, uint32_t& ANumeroCree) override;
  // A president's convocation is obligatory (CreerObligatoire); any other is
  // not.
  void Creer(uint32_t ANumeroConseil, const TypeGenreConvocationConseil& AGenreConvoque, uint32_t ANumeroConvoque,
             uint32_t& ANumeroCree) override;
  void CreerObligatoire(uint32_t ANumeroConseil, const TypeGenreConvocationConseil& AGenreConvoque,
                        uint32_t ANumeroConvoque, uint32_t& ANumeroCree) override;
  // The person must exist in the table of the kind (0 refused); the
  // convocation then names that person under that kind.
  void ModifierRessourceConvoquee(uint32_t ANumeroConvocationConseil, const TypeGenreConvocationConseil& AGenreConvoque,
                                  uint32_t ANumeroConvoque) override;
  IPtr<IResultat> ModifierRessourceConvoqueeTableau(TOpenArray<uint32_t> ATableauConvocations,
                                                    const TypeGenreConvocationConseil& AGenreConvoque,
                                                    uint32_t ANumeroConvoque,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierRessourceConvoqueeEtObligatoire(uint32_t ANumeroConvocationConseil,
                                               const TypeGenreConvocationConseil& AGenreConvoque,
                                               uint32_t ANumeroConvoque, bool AEstObligatoire) override;
  MK_OPERATIONS_GENEREES(TServiceConvocationConseil);
  void Supprimer(uint32_t ANumeroConvocationConseil) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauConvocationsConseil,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiConvocationConseil& Xi() const;
  // The table of the persons of that kind.
  TXi* TableDuGenre(TypeGenreConvocationConseil AGenre) const;
  // "Modification impossible" when the staff member already holds the
  // other one of president and other staff for that council.
  void VerifierExclusivite(uint32_t ANumeroConseil, TypeGenreConvocationConseil AGenre, uint32_t ANumeroConvoque);
  uint32_t CreerConvocation(uint32_t ANumeroConseil, TypeGenreConvocationConseil AGenre, uint32_t ANumeroConvoque,
                            bool AEstObligatoire);
};
