#include "services/communication/ImplServiceTrv_LiveEduUtilisateur.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceCP_LiveEdu.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"

MK_DEFINIR_CLASSE(TServiceLiveEduUtilisateur, TServiceLocal, nullptr)

TServiceLiveEduUtilisateur::TServiceLiveEduUtilisateur(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                       TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceLiveEduUtilisateur::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceLiveEduUtilisateur, cMasqueClientsTrvEtVlm);
}

template <class T>
void TServiceLiveEduUtilisateur::CreerLiveEdu(TXiClientServeur<T>& ATable, uint32_t ANumero, const Chaine& AEmail,
                                              const Chaine& AMotDePasse) {
  Verifier(&ATable, ANumero, Controle::Modifiable);
  T personne;
  ATable.LireArticle(ANumero, personne);
  DansTransaction([&] {
    uint32_t compte = 0;
    ServiceListeBase<IServiceLiveEdu>()->Creer(AEmail, AMotDePasse, compte);
    personne.NumeroLiveEdu = compte;
    Ecriture(ATable, ANumero, personne);
  });
}

void TServiceLiveEduUtilisateur::CreerLiveEduProfesseur(uint32_t ANumeroProfesseur, const Chaine& AEmail,
                                                        const Chaine& AMotDePasse) {
  CreerLiveEdu<TypeProfesseur>(*BaseTrv().XiProfesseur(), ANumeroProfesseur, AEmail, AMotDePasse);
}

void TServiceLiveEduUtilisateur::CreerLiveEduEleve(uint32_t ANumeroEleve, const Chaine& AEmail,
                                                   const Chaine& AMotDePasse) {
  CreerLiveEdu<TypeEleve>(*BaseTrv().XiEleve(), ANumeroEleve, AEmail, AMotDePasse);
}

void TServiceLiveEduUtilisateur::CreerLiveEduResponsable(uint32_t ANumeroResponsable, const Chaine& AEmail,
                                                         const Chaine& AMotDePasse) {
  CreerLiveEdu<TypeResponsable>(*BaseTrv().XiResponsable(), ANumeroResponsable, AEmail, AMotDePasse);
}

void TServiceLiveEduUtilisateur::CreerLiveEduPersonnel(uint32_t ANumeroPersonnel, const Chaine& AEmail,
                                                       const Chaine& AMotDePasse) {
  CreerLiveEdu<TypePersonnel>(*BaseTrv().XiPersonnel(), ANumeroPersonnel, AEmail, AMotDePasse);
}

bool TServiceLiveEduUtilisateur::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceLiveEduUtilisateur, IServiceLiveEduUtilisateur>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}
