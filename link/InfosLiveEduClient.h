#pragma once
// TInfosLiveEduClient: the school's LiveEdu settings as this program knows
// them. The first GetInfos of each connection asks the main server
// (IServiceGestionLiveEdu of the proxy list of interlocutor 1); the main
// server pushes later changes with TCommandeChangementsInfosLiveEdu, which
// replaces the record without asking again. When the data client's
// connection closes, the record is emptied and the next GetInfos asks
// again. Registered under IInfosLiveEdu at start. Main thread only.
#include "datacore/OrdreReseau.h"
#include "tables/communication/InfosLiveEdu.h"

class TMulticastEventsManager;

class TInfosLiveEduClient : public TInfosLiveEdu {
  MK_CLASSE(TInfosLiveEduClient);

 public:
  // Follows AEvenements' client-communication event for AClientDonnees
  // (neither owned; both outlive it, or Detacher is called first) and
  // declares TCommandeChangementsInfosLiveEdu.
  TInfosLiveEduClient(TMulticastEventsManager* AEvenements, TObject* AClientDonnees);
  ~TInfosLiveEduClient() override;

  // Not yet fetched for this connection: the texts emptied, then the main
  // server asked; a failure leaves the texts empty and is tried again at the
  // next call. Never raises.
  TypeInfosLiveEdu GetInfos() override;
  bool Charge() const { return FCharge; }
  // Forgets the data client and the events manager.
  void Detacher();

  // The client-communication event: kind 2 (closed) from the kept client
  // empties the record.
  void SurCommunicationClient(TObject* ACommuniquant, uint8_t AGenre, int32_t APremier, int32_t ASecond);

 private:
  TMulticastEventsManager* FEvenements;
  TObject* FClientDonnees;
  bool FCharge = false;
};

// A change of the LiveEdu settings pushed by the main server. Request form
// after the flag byte: Actif (byte), then NomDomaine, EmpreinteCertificat,
// CodeSiteID (strings).
class TCommandeChangementsInfosLiveEdu : public TCommandeReseau {
  MK_SERIALIZABLE(TCommandeChangementsInfosLiveEdu, TCommandeReseau);

 public:
  explicit TCommandeChangementsInfosLiveEdu(bool ALiberationAuto = false);

  TypeInfosLiveEdu Infos{};

  void EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // SetInfos of the registered IInfosLiveEdu, when there is one.
  void Traiter(IPtr<IResultat>& AResultat) override;
};
