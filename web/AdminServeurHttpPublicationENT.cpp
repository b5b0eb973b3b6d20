#include "web/AdminServeurHttpPublicationENT.h"

#include <iterator>

#include "foundation/MotDePasseCrypte.h"
#include "http/FiltreFailleXSS.h"
#include "platform/Format.h"
#include "shell/I_GestionParametresENT.h"
#include "web/PortsAdminServeurHttp.h"

namespace {

using PortsAdminServeurHttp::Argument;

const TParametreSoap kENTPublication[] = {{u"APublication", &TypeInfo_Boolean}};
const TParametreSoap kENTPort[] = {{u"APort", &TypeInfo_String}};
const TParametreSoap kENTPublicationRessource[] = {{u"AGenre", &TypeInfo_TypeGenreRessourceENTSvcW},
                                                {u"APublie", &TypeInfo_Boolean}};
const TParametreSoap kENTTypeIdentifiant[] = {{u"AGenre", &TypeInfo_TypeGenreRessourceENTSvcW},
                                           {u"ATypeIdentifiant", &TypeInfo_Cardinal}};
const TParametreSoap kENTAdresse[] = {{u"AAdresse", &TypeInfo_String}};
const TParametreSoap kENTIPs[] = {{u"AIPs", &TypeInfo_String}};
const TParametreSoap kENTLogTotal[] = {{u"ALogTotal", &TypeInfo_Boolean}};
const TParametreSoap kENTNom[] = {{u"ANom", &TypeInfo_String}};
const TParametreSoap kENTMotDePasse[] = {{u"AMotDePasse", &TypeInfo_String}};

const TOperationSoap kENTOperations[] = {
    {u"GetInfosENT", nullptr, 0, &TypeInfo_TInfosPublicationENT},
    {u"SetPublication", kENTPublication, 1, nullptr},
    {u"SetPortPriveWSENT", kENTPort, 1, nullptr},
    {u"SetPublicationRessourceENT", kENTPublicationRessource, 2, nullptr},
    {u"SetTypeIdentifiantRessourceENT", kENTTypeIdentifiant, 2, nullptr},
    {u"SetAdressePubliqueEspaces", kENTAdresse, 1, nullptr},
    {u"SetAdressePubliqueWSENT", kENTAdresse, 1, nullptr},
    {u"SetIPEntranteENT", kENTIPs, 1, nullptr},
    {u"SetLogTotalENT", kENTLogTotal, 1, nullptr},
    {u"SetPortPublicEspaces", kENTPort, 1, nullptr},
    {u"SetPortPublicWSENT", kENTPort, 1, nullptr},
    {u"SetNomIdentifiantENT", kENTNom, 1, nullptr},
    {u"SetMotDePasseIdentifiantENT", kENTMotDePasse, 1, nullptr},
};

const TInterfaceSoap kENTInterface{u"IJvAdminServeurHttpPublicationENT", IJvAdminServeurHttpPublicationENT::IID,
                                kENTOperations, static_cast<int32_t>(std::size(kENTOperations))};

TypeRessourceENT RessourceENT(TypeGenreRessourceENTSvcW AGenre) {
  switch (AGenre) {
    case GRE_Parent: return RessourceENT_Parents;
    case GRE_Eleve: return RessourceENT_Eleves;
    default: return RessourceENT_Professeurs;
  }
}

}  // namespace

const TInterfaceSoap& IJvAdminServeurHttpPublicationENT::Description() { return kENTInterface; }

std::unique_ptr<TInvocableSoap> TJvAdminServeurHttpPublicationENT::Creer() {
  return std::make_unique<TJvAdminServeurHttpPublicationENT>();
}

void TJvAdminServeurHttpPublicationENT::Invoquer(int32_t AOperation, void* const* AArguments, void* AResultat) {
  using TGenre = TypeGenreRessourceENTSvcW;
  switch (AOperation) {
    case 0: PortsAdminServeurHttp::Resultat<TInfosPublicationENT>(AResultat) = GetInfosENT(); break;
    case 1: SetPublication(Argument<Boolean>(AArguments, 0)); break;
    case 2: SetPortPriveWSENT(Argument<Chaine>(AArguments, 0)); break;
    case 3: SetPublicationRessourceENT(Argument<TGenre>(AArguments, 0), Argument<Boolean>(AArguments, 1)); break;
    case 4: SetTypeIdentifiantRessourceENT(Argument<TGenre>(AArguments, 0), Argument<uint32_t>(AArguments, 1)); break;
    case 5: SetAdressePubliqueEspaces(Argument<Chaine>(AArguments, 0)); break;
    case 6: SetAdressePubliqueWSENT(Argument<Chaine>(AArguments, 0)); break;
    case 7: SetIPEntranteENT(Argument<Chaine>(AArguments, 0)); break;
    case 8: SetLogTotalENT(Argument<Boolean>(AArguments, 0)); break;
    case 9: SetPortPublicEspaces(Argument<Chaine>(AArguments, 0)); break;
    case 10: SetPortPublicWSENT(Argument<Chaine>(AArguments, 0)); break;
    case 11: SetNomIdentifiantENT(Argument<Chaine>(AArguments, 0)); break;
    case 12: SetMotDePasseIdentifiantENT(Argument<Chaine>(AArguments, 0)); break;
    default: throw EAssertionFailed(u"TJvAdminServeurHttpPublicationENT: opération inconnue");
  }
}

TInfosPublicationENT TJvAdminServeurHttpPublicationENT::GetInfosENT() {
  TInfosPublicationENT infos;
  IPtr<IGestionParametresENT> ent = GestionParametresENT();
  if (!ent) return infos;
  infos.Publication = ent->GetActivationSansCAS();
  infos.Port = ent->GetPortPriveWebService();
  infos.IPPublique = ent->GetAdressePubliqueEspaces();
  infos.PortIPPublique = ent->GetPortPublicEspaces();
  infos.AdressePubliqueWSENT = ent->GetAdressePubliqueWebService();
  infos.PortPublicWSENT = ent->GetPortPublicWebService();
  infos.IPEntranteENT = ent->GetIPsAutoriseesSansCAS();
  infos.LogTotalENT = ent->GetLogTotalWebService();
  infos.NomIdentifiantENT = ent->GetLoginWebService();
  infos.MotDePasseIdentifiantENTVide = !ent->AvecMotDePasseWebService();
  for (TypeGenreRessourceENTSvcW genre : {GRE_Professeur, GRE_Parent, GRE_Eleve})
    infos.InfosRessourcesENT.push_back(
        {genre, ent->GetPublierRessource(RessourceENT(genre)), ent->GetTypeIdentifiantRessource(RessourceENT(genre))});
  return infos;
}

void TJvAdminServeurHttpPublicationENT::SetPublication(bool APublication) {
  if (IPtr<IGestionParametresENT> ent = GestionParametresENT()) ent->SetActivationSansCAS(APublication);
}

void TJvAdminServeurHttpPublicationENT::SetPortPriveWSENT(const Chaine& APort) {
  const Chaine port = PortsAdminServeurHttp::PortFiltre(APort, false);
  if (IPtr<IGestionParametresENT> ent = GestionParametresENT()) ent->SetPortPriveWebService(port);
}

void TJvAdminServeurHttpPublicationENT::SetPublicationRessourceENT(TypeGenreRessourceENTSvcW AGenre, bool APublie) {
  if (IPtr<IGestionParametresENT> ent = GestionParametresENT()) ent->SetPublierRessource(RessourceENT(AGenre), APublie);
}

void TJvAdminServeurHttpPublicationENT::SetTypeIdentifiantRessourceENT(TypeGenreRessourceENTSvcW AGenre,
                                                                       uint32_t ATypeIdentifiant) {
  if (IPtr<IGestionParametresENT> ent = GestionParametresENT())
    ent->SetTypeIdentifiantRessource(RessourceENT(AGenre), ATypeIdentifiant);
}

void TJvAdminServeurHttpPublicationENT::SetAdressePubliqueEspaces(const Chaine& AAdresse) {
  if (IPtr<IGestionParametresENT> ent = GestionParametresENT())
    ent->SetAdressePubliqueEspaces(TFiltreFailleXSS::FiltrerAdresseIP(AAdresse));
}

void TJvAdminServeurHttpPublicationENT::SetAdressePubliqueWSENT(const Chaine& AAdresse) {
  if (IPtr<IGestionParametresENT> ent = GestionParametresENT())
    ent->SetAdressePubliqueWebService(TFiltreFailleXSS::FiltrerAdresseIP(AAdresse));
}

void TJvAdminServeurHttpPublicationENT::SetIPEntranteENT(const Chaine& AIPs) {
  if (IPtr<IGestionParametresENT> ent = GestionParametresENT())
    ent->SetIPsAutoriseesSansCAS(TFiltreFailleXSS::FiltrerAdresseIP(AIPs));
}

void TJvAdminServeurHttpPublicationENT::SetLogTotalENT(bool ALogTotal) {
  if (IPtr<IGestionParametresENT> ent = GestionParametresENT()) ent->SetLogTotalWebService(ALogTotal);
}

void TJvAdminServeurHttpPublicationENT::SetPortPublicEspaces(const Chaine& APort) {
  const Chaine port = PortsAdminServeurHttp::PortFiltre(APort, false);
  if (IPtr<IGestionParametresENT> ent = GestionParametresENT()) ent->SetPortPublicEspaces(port);
}

void TJvAdminServeurHttpPublicationENT::SetPortPublicWSENT(const Chaine& APort) {
  const Chaine port = PortsAdminServeurHttp::PortFiltre(APort, false);
  if (IPtr<IGestionParametresENT> ent = GestionParametresENT()) ent->SetPortPublicWebService(port);
}

void TJvAdminServeurHttpPublicationENT::SetNomIdentifiantENT(const Chaine& ANom) {
  if (IPtr<IGestionParametresENT> ent = GestionParametresENT()) ent->SetLoginWebService(ANom);
}

void TJvAdminServeurHttpPublicationENT::SetMotDePasseIdentifiantENT(const Chaine& AMotDePasse) {
  TypeMotDePasseCrypte motDePasse;
  // A password the field cannot give back whole would refuse the partner's
  // every call.
  if (!motDePasse.EssayerSetMotDePasseBrut(AMotDePasse))
    PortsAdminServeurHttp::Refuser(
        Format(LoadResString(rsMotDePasseTropLong), {TypeMotDePasseCrypte::cLongueurMax}));
  if (IPtr<IGestionParametresENT> ent = GestionParametresENT()) ent->SetMotDePasseWebService(motDePasse);
}

void EnregistrerPortPublicationENT(TRegistreSoap& ARegistre, const TOptionsInvocationSoap& AOptions) {
  ARegistre.EnregistrerInterface(kENTInterface, IJvAdminServeurHttpPublicationENT::cNomPort, AOptions);
  ARegistre.EnregistrerClasse(kENTInterface, &TJvAdminServeurHttpPublicationENT::Creer);
  for (const TTypeInfo* type : {&TypeInfo_TypeGenreRessourceENTSvcW, &TypeInfo_TInfosRessourceENTSvcW,
                                &TypeInfo_TArrayOfInfosRessourcesENT, &TypeInfo_TInfosPublicationENT})
    ARegistre.EnregistrerType(type, cEspaceNomsTypesAdminServeurHttp);
}
