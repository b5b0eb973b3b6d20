#include "storage/common/ConvertisseurPersonnelConseilsQELAvantTarvik.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "platform/Chaines.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_ConvocationConseil.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_FonctionPersonnel.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/timetable/TableTrv_Cours.h"

MK_DEFINIR_CLASSE(TConvertisseurPersonnelConseilsQELAvantTarvik, TTranslateurCardinal, nullptr)
MK_DEFINIR_CLASSE(TConvertisseurAutreParticipantConseilsQELAvantTarvik, TConvertisseurPersonnelConseilsQELAvantTarvik,
                  nullptr)
MK_DEFINIR_CLASSE(TConvertisseurPresidentsConseilsQELAvantTarvik, TConvertisseurPersonnelConseilsQELAvantTarvik,
                  nullptr)

TConvertisseurPersonnelConseilsQELAvantTarvik::TConvertisseurPersonnelConseilsQELAvantTarvik(TBaseXiTrv* ABaseXiTrv)
    : FBaseXiTrv(ABaseXiTrv) {}

void TConvertisseurPersonnelConseilsQELAvantTarvik::SupprimerPersonnelsPredefinis() {
  TXiPersonnel* personnels = FBaseXiTrv->XiPersonnel();
  std::vector<uint32_t> numeros;
  for (TypeOrigineCreationPersonnel origine :
       {OCPe_Expl_ChefDEtab, OCPe_Expl_CPE, OCPe_Expl_AssSociale, OCPe_Expl_Surveillant, OCPe_Expl_ConseilDiscipline}) {
    const uint32_t numero = personnels->GetNumeroPersonnelDOrigine(origine);
    if (numero != 0 && personnels->ArticleExiste(numero) && personnels->EstSupprimable(numero))
      numeros.push_back(numero);
  }
  if (numeros.empty()) return;
  try {
    IPtr<IServicePersonnel> service;
    ServiceTrv_Personnel::ServicePersonnel(FBaseXiTrv->Services(), service);
    service->SupprimerTableau(numeros, OOT_ContinuerSiErreur);
  } catch (const Exception&) {
    // The old base had none of these members: those that stay do no harm.
  }
}

uint32_t TConvertisseurPersonnelConseilsQELAvantTarvik::NumeroFonction(const Chaine& AFonction) {
  TXiFonctionPersonnel* fonctions = FBaseXiTrv->XiFonctionPersonnel();
  uint32_t numero = fonctions->GetNumeroFonction(AFonction);
  if (numero == 0) numero = fonctions->GetNumeroFonction(Trim(AFonction));
  if (numero != 0 || AFonction.empty()) return numero;
  try {
    IPtr<IServiceFonctionPersonnel> service;
    ServiceTrv_FonctionPersonnel::ServiceFonctionPersonnel(FBaseXiTrv->Services(), service);
    service->Creer(AFonction, GenreFonctionCreee(), numero);
  } catch (const Exception&) {
    // The member is then created without function.
    numero = 0;
  }
  return numero;
}

void TConvertisseurPersonnelConseilsQELAvantTarvik::ConvertirParticipant(uint32_t AIdent, const Chaine& ANom,
                                                                         uint32_t ANumeroCoordonnees,
                                                                         uint32_t ANumeroCivilite,
                                                                         const Chaine& AFonction,
                                                                         const Chaine& APrenom) {
  SupprimerPersonnelsPredefinis();
  TXiPersonnel* personnels = FBaseXiTrv->XiPersonnel();
  uint32_t numero = personnels->GetNumeroPersonnel(ANom, APrenom);
  bool nonReutilisable = false;
  if (numero != 0) {
    TypePersonnel existant;
    personnels->LireArticle(numero, existant);
    nonReutilisable = PersonnelNonReutilisable(existant);
  }
  if (numero == 0 || nonReutilisable) {
    TypePersonnel personnel;
    InitialiserNouveauPersonnel(personnel);
    personnel.Nom = nonReutilisable ? u"_" + ANom : ANom;
    personnel.Prenom = APrenom;
    personnel.NumeroCivilite = ANumeroCivilite;
    personnel.NumeroFonction = NumeroFonction(AFonction);
    personnel.NumeroCoordonnees = ANumeroCoordonnees;
    numero = 0;
    try {
      IPtr<IServicePersonnel> service;
      ServiceTrv_Personnel::ServicePersonnel(FBaseXiTrv->Services(), service);
      service->CreerEntierement(personnel.OrigineCreation, personnel.Nom, personnel.Prenom, personnel.NumeroCivilite,
                                personnel.NumeroFonction, personnel.NumeroAuthentifiant,
                                personnel.NumeroAuthentifiantCAS, personnel.NumeroCoordonnees,
                                personnel.NumeroAutorisation, personnel.AutoriseSanction, personnel.PresidentConseil,
                                personnel.DestinataireInfosGenerales, personnel.DestinataireInfosParent, numero);
    } catch (const Exception&) {
      // No translation: the references to this participant read as none.
      numero = 0;
    }
  }
  if (numero != 0 && personnels->ArticleExiste(numero)) AjouterTranslation(AIdent, numero);
}

void TConvertisseurAutreParticipantConseilsQELAvantTarvik::InitialiserNouveauPersonnel(TypePersonnel& APersonnel) {
  BaseXiTrv()->XiPersonnel()->InitialiserArticle(APersonnel);
  APersonnel.PresidentConseil = false;
}

uint32_t TConvertisseurAutreParticipantConseilsQELAvantTarvik::Translation(TNetXi* ANetXi, uint32_t AIdentAncien) {
  return ConvertisseursNetXiTrv::Translater(ANetXi, ConvertisseurPersonnelConseilsQELAvantTarvik::cNomAutreParticipant,
                                            AIdentAncien);
}

TConvertisseurPresidentsConseilsQELAvantTarvik::TConvertisseurPresidentsConseilsQELAvantTarvik(TBaseXiTrv* ABaseXiTrv)
    : TConvertisseurPersonnelConseilsQELAvantTarvik(ABaseXiTrv) {
  FCoursDesPresidents.Initialiser(false);
}

bool TConvertisseurPresidentsConseilsQELAvantTarvik::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TConvertisseurPresidentsConseilsQELAvantTarvik, IConvertisseurPostLecture>(this, AIID,
                                                                                                       AObj) ||
         TConvertisseurPersonnelConseilsQELAvantTarvik::ChercherInterface(AIID, AObj);
}

void TConvertisseurPresidentsConseilsQELAvantTarvik::InitialiserNouveauPersonnel(TypePersonnel& APersonnel) {
  BaseXiTrv()->XiPersonnel()->InitialiserArticle(APersonnel);
  APersonnel.PresidentConseil = true;
}

void TConvertisseurPresidentsConseilsQELAvantTarvik::AjouterCoursPresident(uint32_t AIdentPresident,
                                                                           uint32_t AIdentCours) {
  if (AIdentPresident == 0 || AIdentCours == 0) return;
  FCoursDesPresidents.AjouterDansEnsemble(AIdentPresident, AIdentCours);
}

void TConvertisseurPresidentsConseilsQELAvantTarvik::TraiterPostLecture() {
  TBaseXiTrv* base = BaseXiTrv();
  TXiPersonnel* personnels = base->XiPersonnel();
  for (uint32_t identPresident : FCoursDesPresidents.Clefs(false, false)) {
    const uint32_t numeroPersonnel = Translater(identPresident);
    if (numeroPersonnel == 0 || !personnels->ArticleExiste(numeroPersonnel)) continue;
    for (uint32_t identCours : FCoursDesPresidents.Valeur(identPresident).VersTableau()) {
      const uint32_t numeroCours = base->XiCours()->GetNumeroDIdent(identCours);
      const uint32_t numeroConseil =
          numeroCours != 0 ? base->XiConseilDeClasse()->NumeroConseilDeCours(numeroCours) : 0;
      if (numeroConseil == 0) continue;
      try {
        IPtr<IServiceConvocationConseil> service;
        ServiceTrv_ConvocationConseil::ServiceConvocationConseil(base->Services(), service);
        uint32_t numeroConvocation = 0;
        service->CreerObligatoire(numeroConseil, GCC_President, numeroPersonnel, numeroConvocation);
      } catch (const Exception&) {
        // A president who could not be convoked is left out of that council.
      }
    }
  }
}

uint32_t TConvertisseurPresidentsConseilsQELAvantTarvik::Translation(TNetXi* ANetXi, uint32_t AIdentAncien) {
  return ConvertisseursNetXiTrv::Translater(ANetXi, ConvertisseurPersonnelConseilsQELAvantTarvik::cNomPresident,
                                            AIdentAncien);
}

void TConvertisseurPresidentsConseilsQELAvantTarvik::AjouterCours(TNetXi* ANetXi, uint32_t AIdentPresident,
                                                                  uint32_t AIdentCours) {
  auto* convertisseur = dynamic_cast<TConvertisseurPresidentsConseilsQELAvantTarvik*>(
      ConvertisseursNetXiTrv::Convertisseur(ANetXi, ConvertisseurPersonnelConseilsQELAvantTarvik::cNomPresident));
  if (convertisseur != nullptr) convertisseur->AjouterCoursPresident(AIdentPresident, AIdentCours);
}

namespace ConvertisseurPersonnelConseilsQELAvantTarvik {

uint32_t CreerCoordonnees(TBaseXiTrv* ABaseXiTrv, const TypeAdresseParticipant& AAdresse) {
  const bool vide = AAdresse.Adresse1.empty() && AAdresse.Adresse2.empty() && AAdresse.Adresse3.empty() &&
                    AAdresse.Adresse4.empty() && AAdresse.CodePostal.empty() && AAdresse.EMail.empty() &&
                    AAdresse.Telephone.empty() && AAdresse.TelephonePortable.empty() && AAdresse.NumeroVille == 0 &&
                    AAdresse.NumeroPays == 0 && !AAdresse.AvecSMS;
  if (vide) return 0;
  TypeCoordonnees coordonnees;
  ABaseXiTrv->XiCoordonnees()->InitialiserArticle(coordonnees);
  coordonnees.Adresse1 = AAdresse.Adresse1;
  coordonnees.Adresse2 = AAdresse.Adresse2;
  coordonnees.Adresse3 = AAdresse.Adresse3;
  coordonnees.Adresse4 = AAdresse.Adresse4;
  coordonnees.CodePostal = AAdresse.CodePostal;
  coordonnees.NumeroVille = AAdresse.NumeroVille;
  coordonnees.NumeroPays = AAdresse.NumeroPays;
  coordonnees.TelephoneFixe = AAdresse.Telephone;
  coordonnees.TelephonePortable.Numero = AAdresse.TelephonePortable;
  coordonnees.SMSAutorise = AAdresse.AvecSMS;
  coordonnees.Email = AAdresse.EMail;
  coordonnees.EmailAutorise = !Trim(AAdresse.EMail).empty();
  IPtr<IServiceCoordonnees> service;
  ServiceTrv_Coordonnees::ServiceCoordonnees(ABaseXiTrv->Services(), service);
  uint32_t numero = 0;
  service->CreerSurModele(coordonnees, numero);
  return numero;
}

uint32_t CiviliteNommee(TBaseXiTrv* ABaseXiTrv, uint32_t AIdentCivilite, IPtr<IResultat>& AErreur,
                        TXiClientServeur_* ATableProprietaire) {
  TXiCivilite* civilites = ABaseXiTrv->XiCivilite();
  const uint32_t numero = IdentVersNumero(civilites, AIdentCivilite, false, 0, false, AErreur, ATableProprietaire);
  TypeCivilite civilite;
  if (numero == 0 || !civilites->TryLireArticle(numero, civilite) || Trim(civilite.Nom).empty()) return 0;
  return numero;
}

TypeAdresseParticipant AdresseVilleEtPays(TBaseXiTrv* ABaseXiTrv, uint32_t AIdentVille, uint32_t AIdentPays,
                                          IPtr<IResultat>& AErreur, TXiClientServeur_* ATableProprietaire) {
  TypeAdresseParticipant adresse;
  adresse.NumeroVille =
      IdentVersNumero(ABaseXiTrv->XiVille(), AIdentVille, false, 0, false, AErreur, ATableProprietaire);
  adresse.NumeroPays = IdentVersNumero(ABaseXiTrv->XiPays(), AIdentPays, false, 0, false, AErreur, ATableProprietaire);
  return adresse;
}

TConvertisseurPersonnelConseilsQELAvantTarvik* Convertisseur(TNetXi* ANetXi, const Chaine& ANom) {
  return dynamic_cast<TConvertisseurPersonnelConseilsQELAvantTarvik*>(
      ConvertisseursNetXiTrv::Convertisseur(ANetXi, ANom));
}

}  // namespace ConvertisseurPersonnelConseilsQELAvantTarvik
