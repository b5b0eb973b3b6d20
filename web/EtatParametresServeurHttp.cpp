#include "web/EtatParametresServeurHttp.h"

#include "http/ServicesApplicationServeurHttp.h"
#include "platform/Conversions.h"
#include "shell/ApplicationMorvane.h"
#include "shell/I_GestionParametresENT.h"
#include "web/GettersServeurHttp.h"

namespace {

Chaine Booleen01(bool AValeur) { return AValeur ? u"1" : u"0"; }

}  // namespace

std::vector<TypeLigneParametreServeurHttp> LignesParametresServeurHttp() {
  const TApplicationMorvane* application = TInstanceApplicationMorvane::Instance();
  const IPtr<IGestionPublicationServeurHttp> publication = GestionPublicationServeurHttp();
  const IPtr<IGestionParametresENT> ent = GestionParametresENT();
  std::vector<TypeLigneParametreServeurHttp> lignes;
  lignes.push_back({u"Service Windows = ", Booleen01(application && application->EstLanceEnServiceNT())});
  lignes.push_back({u"Publication auto = ", Booleen01(publication && publication->GetPublicationAutomatique())});
  lignes.push_back({u"Activer compression = ", Booleen01(publication && publication->GetCompression())});
  lignes.push_back({u"Activer consultation des journaux à distance = ",
                    Booleen01(publication && publication->GetAccesSupport())});
  lignes.push_back({u"Activer ENT avec CAS = ", Booleen01(ent && ent->GetActivationCAS())});
  lignes.push_back({u"Activer ENT sans CAS = ", Booleen01(ent && ent->GetActivationSansCAS())});
  lignes.push_back({u"Adresse publique = ",
                    ent ? ent->GetAdressePubliqueEspaces() + u":" + ent->GetPortPublicEspaces() : Chaine(u":")});
  lignes.push_back({u"Adresses autorisées ENT = ", ent ? ent->GetIPsAutoriseesSansCAS() : Chaine()});
  static constexpr struct {
    const char16_t* Libelle;
    TypeRessourceENT Ressource;
  } kEspaces[] = {
      {u"Espace professeur = ", RessourceENT_Professeurs},
      {u"Espace parent     = ", RessourceENT_Parents},
      {u"Espace élève      = ", RessourceENT_Eleves},
  };
  for (const auto& espace : kEspaces)
    lignes.push_back({espace.Libelle, ent ? Booleen01(ent->GetPublierRessource(espace.Ressource)) + u" / " +
                                                UIntToStr(ent->GetTypeIdentifiantRessource(espace.Ressource))
                                          : Chaine(u"0 / 0")});
  return lignes;
}
