#pragma once
// TVlmHttpBlackListServeurHttp: the blacklist of the web spaces. It gives the
// scored blacklist its four address lists (privileged addresses, forbidden
// proxies, proxies allowed to relay CAS requests, trusted X-Forwarded-For
// sources) and its pages. A page is one HTML document whose head holds a
// style sheet and a script; the server writes its data as script calls
// (AjouterLog, AjouterInformations, AjouterNombreConnectes, AjouterConnexion,
// AjouterBlacklist) and the script draws the tables in the browser and
// filters them with the form it adds. Values reach the page as script
// strings and are shown as text, never read as markup.
//
// One instance for the whole program, created at start once the space
// server's journals exist. Main thread only.
#include <memory>

#include "http/BlackListServeurHttp.h"
#include "web/HTTPGestionAdressesAvecPrivilege.h"

class TVlmHttpBlackListServeurHttp : public TBlackListServeurHttp {
  MK_CLASSE(TVlmHttpBlackListServeurHttp);

 public:
  // The base, then the lists in this order: allowed CAS proxies, privileged
  // addresses, forbidden proxies ("listedeproxy.txt"), trusted
  // X-Forwarded-For sources ("AdresseXForwardedFor.txt"), each reading its
  // source; then the journal "Blacklist" when one is registered. Nil
  // sources read the registered settings.
  explicit TVlmHttpBlackListServeurHttp(TSourceAdressesAvecPrivilege ASourcePrivilegiees = nullptr,
                                        TSourceAdressesAvecPrivilege ASourceProxyCAS = nullptr);
  ~TVlmHttpBlackListServeurHttp() override;

  // The privileged list reads the publication settings again (after each
  // save of them, and at each publication start).
  void LireAdressesPrivilegiees();
  // The CAS-proxy list reads the ENT settings again (after they are loaded
  // or saved).
  void LireAdressesProxyCAsAutorisees();

  Chaine ComposerEntetePage() override;
  Chaine ComposerInformations(int32_t AHeure, int32_t AMinute) override;
  bool EstUneAdressePrivilegiee(const TypeClientBlackList& AClient) override;
  bool EstUnAccesParProxy(const TypeClientBlackList& AClient) override;
  bool EstUneAdresseProxyCasAutorisee(const TypeClientBlackList& AClient) override;
  bool EstUneAdresseXForwardedFor(const TypeClientBlackList& AClient) override;
  // No address is refused on that ground.
  bool EstUneAdresseInterdite(const TypeClientBlackList& AClient) override;
  // Unless saving: the page head and the information block of now; then
  // AConnexionEnCours as it is (the script lines of the sessions); unless
  // saving, the end of the page.
  Chaine ComposerPageConnexionEnCours(bool ASauverSurDique, const Chaine& AConnexionEnCours) override;

  const THTTPAdressesProxyCASAutorisees& AdressesProxyCAsAutorisees() const { return *FAdressesProxyCAsAutorisees; }
  const THTTPAdressesPrivilegiees& AdressesPrivilegiees() const { return *FAdressesPrivilegiees; }
  const THTTPAdressesProxyInterdit& AdressesProxyInterdit() const { return *FAdressesProxyInterdit; }
  const THTTPAdressesXForwardedFor& AdressesXForwardedFor() const { return *FAdressesXForwardedFor; }

 private:
  std::unique_ptr<THTTPAdressesProxyCASAutorisees> FAdressesProxyCAsAutorisees;
  std::unique_ptr<THTTPAdressesPrivilegiees> FAdressesPrivilegiees;
  std::unique_ptr<THTTPAdressesProxyInterdit> FAdressesProxyInterdit;
  std::unique_ptr<THTTPAdressesXForwardedFor> FAdressesXForwardedFor;
};

// The program's blacklist (ServicesEchangeWeb().BlackList) when it is the
// product's; nil otherwise.
TVlmHttpBlackListServeurHttp* BlackListServeurHttpVlm();
