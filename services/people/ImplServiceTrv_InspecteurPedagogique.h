#pragma once
// The academy's inspectors who may consult the academy's web space: their
// identity, contact details, the disciplines each inspects and their three
// logins (own, ENT, CAS), which are rows of the logins table created and
// deleted through IServiceAuthentifiant (never in clear: logins cross as the
// hexadecimal text of their scrambled field). Guarded registration, mask 10:
// a proxy of the interface registered before (the main server's, on the
// published base) stays and serves; the local-only
// IServiceIntegriteInspecteurPedagogique is always added and answers from
// the base this service works on. A deletion hands the dependent rows to
// their services in a fixed order; the lesson-book visas' failures do not
// stop it but are written to the event journal. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_IntegriteInspecteurPedagogique.h"

class TXiInspecteurPedagogique;

class TServiceInspecteurPedagogique final : public TServiceLocal,
                                            public IServiceInspecteurPedagogique,
                                            public IServiceIntegriteInspecteurPedagogique {
  MK_CLASSE(TServiceInspecteurPedagogique);

 public:
  TServiceInspecteurPedagogique(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // ---- Creation: first the record's login numbers that designate no live
  // login are completed (own, ENT: a generated login and its initial
  // password; CAS: 0), then the row is created; one transaction.
  void CreerSurModele(TypeInspecteurPedagogique& AInspecteurPedagogique, uint32_t& ANumeroCree) override;
  // The contact details created as a row of their table first.
  void CreerSurModeleAvecCoordonnees(TypeInspecteurPedagogique& AInspecteurPedagogique,
                                     TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override;
  void Creer(const Chaine& ANom, const Chaine& APrenom, uint32_t& ANumeroCree) override;

  // ---- Fields
  MK_OPERATIONS_GENEREES(TServiceInspecteurPedagogique);
  IPtr<IResultat> ModifierCiviliteTableau(TOpenArray<uint32_t> ATableauInspecteurPedagogique,
                                          uint32_t ANumeroCivilite, TypeOptionOperationTableau AOption) override;
  // His disciplines become those of the array: his relation rows deleted,
  // then one created per discipline, through the relations' service.
  void ModifierTableauDiscipline(uint32_t ANumeroInspecteurPedagogique,
                                 TOpenArray<uint32_t> ATableauDiscipline) override;
  IPtr<IResultat> ModifierTableauDisciplineTableau(TOpenArray<uint32_t> ATableauInspecteurPedagogique,
                                                   TOpenArray<uint32_t> ATableauDiscipline,
                                                   TypeOptionOperationTableau AOption) override;
  // His contact details replaced, or created and linked when he has none.
  void ModifierCoordonnees(uint32_t ANumeroInspecteurPedagogique, TypeCoordonnees& ACoordonnees) override;

  // ---- Logins
  // "Modification impossible" when he has no live own login.
  void ModifierAuthentifiant(uint32_t ANumeroInspecteurPedagogique, TypeAuthentifiant& AAuthentifiant,
                             bool AActualiserDate) override;
  // His CAS login replaced, or created and linked when he has none.
  void ModifierAuthentifiantCAS(uint32_t ANumeroInspecteurPedagogique, TypeAuthentifiant& AAuthentifiantCAS,
                                bool AActualiserDate) override;
  // The ENT login's scrambled login set from its hexadecimal text; his CAS
  // login, when he has one, deleted first. "Modification impossible" when
  // he or his ENT login does not exist.
  void ModifierLoginENT(uint32_t ANumeroInspecteurPedagogique, const Chaine& ALoginENT) override;
  // His CAS login's login set, or a CAS login created with it.
  void ModifierLoginCAS(uint32_t ANumeroInspecteurPedagogique, const Chaine& ALoginCAS) override;
  // A new login of the kind for him (none for CAS: his CAS number becomes
  // 0), his row written.
  void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroInspecteurPedagogique,
                                           TypeGenreAuthentifiant AGenreAuthentifiant) override;
  IPtr<IResultat> ModifierLoginSelonModeTableau(TOpenArray<uint32_t> ATableauInspecteurPedagogique,
                                                TypeModeCalculLogin AMode,
                                                TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierLoginENTTableau(TOpenArray<uint32_t> ATableauInspecteurs,
                                          TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> AffecterMotDePasseAleatoireTableau(TOpenArray<uint32_t> ATableauInspecteurPedagogique,
                                                     TypeOptionOperationTableau AOption) override;

  // ---- Deletion, in one transaction: news and event audiences, web
  // statistics, discipline relations, teachers, web events, letters, SMS,
  // lesson-book visas (whose failures are journaled, not raised), the row,
  // then his contact details and logins through their tables.
  void Supprimer(uint32_t ANumeroInspecteurPedagogique) override;

  // ---- IServiceIntegriteInspecteurPedagogique
  // AReferenceParProfesseurs: a teacher refers to him; ASuppressionInterdite:
  // the table refuses the deletion. True when the table allows it and no
  // lesson-book visa refers to him.
  bool EstSupprimable(uint32_t ANumeroInspecteurPedagogique, bool& AReferenceParProfesseurs,
                      bool& ASuppressionInterdite) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiInspecteurPedagogique& Xi() const;
  TypeInspecteurPedagogique Lire(uint32_t ANumeroInspecteurPedagogique) const;
  // The record given a new login of the kind, which no login of the kind
  // holds, his own included (the credentials service re-equips him through
  // this while it deletes his own); the row is not written.
  void DonnerAuthentifiant(TypeInspecteurPedagogique& AInspecteur, TypeGenreAuthentifiant AGenre);
  // Each login number designating no live login replaced (own, ENT, CAS).
  void CompleterAuthentifiants(TypeInspecteurPedagogique& AInspecteur);
  // The lesson-book visas of the inspector deleted; a failure written to the
  // event journal, never raised.
  void SupprimerVisas(uint32_t ANumeroInspecteurPedagogique, const TypeInspecteurPedagogique& AInspecteur);
};
