// The guardians' service: creation, the identity check, the whole-row
// changes, the record's own fields and the contact details, which live in
// the guardian's contact row and change through the contact service.
#include "services/people/ImplServiceTrv_Responsable.h"

#include "base/BaseXiTrv.h"
#include "queries/Requetes_Coordonnees.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/framework/DetenteursCoordonneesAuthentifiants.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Profession.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/people/TableTrv_Situation.h"

MK_DEFINIR_CADRE_SERVICE(TServiceResponsable, IServiceResponsable, DescriptionServiceResponsable,
                         cMasqueClientsTrvEtVlm)

TXiResponsable& TServiceResponsable::Xi() const { return *BaseTrv().XiResponsable(); }

TypeResponsable TServiceResponsable::Lire(uint32_t ANumeroResponsable) const {
  TypeResponsable responsable;
  Xi().LireArticle(ANumeroResponsable, responsable);
  return responsable;
}

// ---- Identity

void TServiceResponsable::VerifierIdentite(const TypeResponsable& AResponsable, const Chaine& AAdresse1,
                                           uint32_t ANumeroResponsable) const {
  const uint32_t trouve =
      Xi().ChercherResponsable(AResponsable.Nom, AResponsable.Prenoms, AAdresse1, AResponsable.NumeroCivilite, false);
  // The refusal names no table: it is the guardian's identity that is
  // taken, not a row the caller could look up.
  if (trouve != 0 && (ANumeroResponsable == 0 || trouve != ANumeroResponsable))
    LeverResultatModificationImpossible(nullptr);
}

Chaine TServiceResponsable::Adresse1De(uint32_t ANumeroCoordonnees) const {
  TypeInfosAdresse infos;
  BaseTrv().RequetesCoordonnees()->InfosAdresse(ANumeroCoordonnees, infos);
  return infos.Adresse1;
}

// ---- Creation

void TServiceResponsable::Creer(const Chaine& ANom, const Chaine& APrenoms, const Chaine& AAdresse1,
                                uint32_t ANumeroCivilite, uint32_t& ANumeroCree) {
  BaseTrv().XiCivilite()->VerifierArticleExiste(ANumeroCivilite, true);
  DansTransaction([&] {
    TypeResponsable responsable;
    Xi().InitialiserArticle(responsable);
    responsable.Nom = ANom;
    responsable.Prenoms = APrenoms;
    responsable.NumeroCivilite = ANumeroCivilite;
    responsable.EstExtrait = true;
    // Checked before anything is made: a refused guardian leaves no contact
    // row nor credential behind.
    VerifierIdentite(responsable, AAdresse1, 0);
    TypeCoordonnees coordonnees;
    BaseTrv().XiCoordonnees()->InitialiserArticle(coordonnees);
    coordonnees.Adresse1 = AAdresse1;
    Service<IServiceCoordonnees>()->CreerSurModele(coordonnees, responsable.NumeroCoordonnees);
    Completer(responsable, 0);
    ANumeroCree = Creation(Xi(), responsable);
  });
}

void TServiceResponsable::CreerComplet(const Chaine& ANom, const Chaine& APrenoms, uint32_t ANumeroSituation,
                                       uint32_t ANumeroCivilite, uint32_t ANumeroProfession, uint32_t AIdPrv,
                                       bool AEstDelegue, bool ADestinataireInfosGenerales, uint32_t ANbEnfantsACharge,
                                       uint32_t ANbEnfantsSecondDegre, uint32_t ANbEnfantsEtablissement,
                                       TypeCoordonnees& ACoordonnees, TypeAuthentifiant* AAuthentifiant,
                                       TypeAuthentifiant* AAuthentifiantENT, uint32_t& ANumeroCree) {
  DansTransaction([&] {
    TypeResponsable responsable;
    Xi().InitialiserArticle(responsable);
    responsable.Nom = ANom;
    responsable.Prenoms = APrenoms;
    responsable.NumeroSituation = ANumeroSituation;
    responsable.NumeroCivilite = ANumeroCivilite;
    responsable.NumeroProfession = ANumeroProfession;
    responsable.IdPrv = AIdPrv;
    responsable.EstDelegue = AEstDelegue;
    responsable.DestinataireInfosGenerales = ADestinataireInfosGenerales;
    responsable.NbEnfantsACharge = ANbEnfantsACharge;
    responsable.NbEnfantsSecondDegre = ANbEnfantsSecondDegre;
    responsable.NbEnfantsEtablissement = ANbEnfantsEtablissement;
    Service<IServiceCoordonnees>()->CreerSurModele(ACoordonnees, responsable.NumeroCoordonnees);
    if (AAuthentifiant != nullptr)
      Service<IServiceAuthentifiant>()->Creer(*AAuthentifiant, responsable.NumeroAuthentifiant);
    if (AAuthentifiantENT != nullptr)
      Service<IServiceAuthentifiant>()->Creer(*AAuthentifiantENT, responsable.NumeroAuthentifiantENT);
    // A refusal here rolls back the rows made above.
    VerifierIdentite(responsable, Adresse1De(responsable.NumeroCoordonnees), 0);
    Completer(responsable, 0);
    ANumeroCree = Creation(Xi(), responsable);
  });
}

void TServiceResponsable::CreerAvecInfosComplet(const Chaine& ANom, const Chaine& APrenoms, uint32_t ANumeroSituation,
                                                uint32_t ANumeroCivilite, uint32_t ANumeroProfession, uint32_t AIdPrv,
                                                bool AEstDelegue, bool ADestinataireInfosGenerales,
                                                uint32_t ANbEnfantsACharge, uint32_t ANbEnfantsSecondDegre,
                                                uint32_t ANbEnfantsEtablissement, TypeCoordonnees& ACoordonnees,
                                                TypeAuthentifiant& AAuthentifiant, TypeAuthentifiant& AAuthentifiantENT,
                                                uint32_t& ANumeroCree) {
  CreerComplet(ANom, APrenoms, ANumeroSituation, ANumeroCivilite, ANumeroProfession, AIdPrv, AEstDelegue,
               ADestinataireInfosGenerales, ANbEnfantsACharge, ANbEnfantsSecondDegre, ANbEnfantsEtablissement,
               ACoordonnees, &AAuthentifiant, &AAuthentifiantENT, ANumeroCree);
}

void TServiceResponsable::CreerAvecInfosCompletAuthDefaut(const Chaine& ANom, const Chaine& APrenoms,
                                                          uint32_t ANumeroSituation, uint32_t ANumeroCivilite,
                                                          uint32_t ANumeroProfession, uint32_t AIdPrv, bool AEstDelegue,
                                                          bool ADestinataireInfosGenerales, uint32_t ANbEnfantsACharge,
                                                          uint32_t ANbEnfantsSecondDegre,
                                                          uint32_t ANbEnfantsEtablissement,
                                                          TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) {
  CreerComplet(ANom, APrenoms, ANumeroSituation, ANumeroCivilite, ANumeroProfession, AIdPrv, AEstDelegue,
               ADestinataireInfosGenerales, ANbEnfantsACharge, ANbEnfantsSecondDegre, ANbEnfantsEtablissement,
               ACoordonnees, nullptr, nullptr, ANumeroCree);
}

// ---- Whole-row changes

void TServiceResponsable::ModifierSurModele(uint32_t ANumeroResponsable, TypeResponsable& AResponsable) {
  DansTransaction([&] {
    const TypeResponsable actuel = Lire(ANumeroResponsable);
    VerifierIdentite(AResponsable, Adresse1De(AResponsable.NumeroCoordonnees), ANumeroResponsable);
    Service<IServiceCoordonnees>()->FaireSurChangement(actuel.NumeroCoordonnees, AResponsable.NumeroCoordonnees, true);
    TXiAuthentifiant& authentifiants = *BaseTrv().XiAuthentifiant();
    const IPtr<IServiceAuthentifiant> service = Service<IServiceAuthentifiant>();
    TChangementAuthentifiantsDetenus changement(*service, authentifiants);
    for (uint32_t TypeResponsable::*champ : {&TypeResponsable::NumeroAuthentifiant,
                                             &TypeResponsable::NumeroAuthentifiantENT,
                                             &TypeResponsable::NumeroAuthentifiantCAS}) {
      // A model without a live credential keeps the guardian's own.
      if (!authentifiants.ArticleExiste(AResponsable.*champ) && authentifiants.ArticleExiste(actuel.*champ))
        AResponsable.*champ = actuel.*champ;
      else
        changement.Changer(actuel.*champ, AResponsable.*champ, [&] { return Lire(ANumeroResponsable).*champ; });
    }
    // A guardian neither side gives a credential to gets the defaults, as a
    // new one does.
    Completer(AResponsable, ANumeroResponsable);
    AResponsable.Ident = actuel.Ident;
    Ecriture(Xi(), ANumeroResponsable, AResponsable);
    changement.SupprimerDelaisses();
  });
}

void TServiceResponsable::ModifierSurModeleAvecCoordonnees(uint32_t ANumeroResponsable, TypeResponsable& AResponsable,
                                                           TypeCoordonnees& ACoordonnees) {
  DansTransaction([&] {
    const TypeResponsable actuel = Lire(ANumeroResponsable);
    const IPtr<IServiceCoordonnees> coordonnees = Service<IServiceCoordonnees>();
    if (BaseTrv().XiCoordonnees()->ArticleExiste(actuel.NumeroCoordonnees)) {
      coordonnees->ModifierSurModele(actuel.NumeroCoordonnees, ACoordonnees);
      AResponsable.NumeroCoordonnees = actuel.NumeroCoordonnees;
    } else {
      coordonnees->CreerSurModele(ACoordonnees, AResponsable.NumeroCoordonnees);
    }
    ModifierSurModele(ANumeroResponsable, AResponsable);
  });
}

// ---- Record fields

void TServiceResponsable::ModifierCivilite(uint32_t ANumeroResponsable, uint32_t ANumeroCivilite) {
  BaseTrv().XiCivilite()->VerifierArticleExiste(ANumeroCivilite, true);
  ModificationChampSansControle(Xi(), ANumeroResponsable, &TypeResponsable::NumeroCivilite, ANumeroCivilite);
}

void TServiceResponsable::ModifierSituation(uint32_t ANumeroResponsable, uint32_t ANumeroSituation) {
  BaseTrv().XiSituation()->VerifierArticleExiste(ANumeroSituation, true);
  ModificationChampSansControle(Xi(), ANumeroResponsable, &TypeResponsable::NumeroSituation, ANumeroSituation);
}

void TServiceResponsable::ModifierProfession(uint32_t ANumeroResponsable, uint32_t ANumeroProfession) {
  BaseTrv().XiProfession()->VerifierArticleExiste(ANumeroProfession, true);
  ModificationChampSansControle(Xi(), ANumeroResponsable, &TypeResponsable::NumeroProfession, ANumeroProfession);
}

// ---- Contact details

void TServiceResponsable::ModifierContact(uint32_t ANumeroResponsable,
                                          const std::function<void(IServiceCoordonnees&, uint32_t)>& AExistant,
                                          const std::function<void(TypeCoordonnees&)>& ANouveau) {
  DansTransaction([&] {
    TypeResponsable responsable = Lire(ANumeroResponsable);
    ModifierCoordonneesDetenues(*BaseTrv().XiCoordonnees(), *Service<IServiceCoordonnees>(),
                                responsable.NumeroCoordonnees, AExistant, ANouveau,
                                [&] { Ecriture(Xi(), ANumeroResponsable, responsable); });
  });
}

void TServiceResponsable::ModifierAdresse1(uint32_t ANumeroResponsable, const Chaine& AAdresse1) {
  DansTransaction([&] {
    VerifierIdentite(Lire(ANumeroResponsable), AAdresse1, ANumeroResponsable);
    ModifierContact(
        ANumeroResponsable, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAdresse1(N, AAdresse1); },
        [&](TypeCoordonnees& C) { C.Adresse1 = AAdresse1; });
  });
}

void TServiceResponsable::ModifierAdresse2(uint32_t ANumeroResponsable, const Chaine& AAdresse2) {
  ModifierContact(
      ANumeroResponsable, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAdresse2(N, AAdresse2); },
      [&](TypeCoordonnees& C) { C.Adresse2 = AAdresse2; });
}

void TServiceResponsable::ModifierAdresse3(uint32_t ANumeroResponsable, const Chaine& AAdresse3) {
  ModifierContact(
      ANumeroResponsable, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAdresse3(N, AAdresse3); },
      [&](TypeCoordonnees& C) { C.Adresse3 = AAdresse3; });
}

void TServiceResponsable::ModifierAdresse4(uint32_t ANumeroResponsable, const Chaine& AAdresse4) {
  ModifierContact(
      ANumeroResponsable, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAdresse4(N, AAdresse4); },
      [&](TypeCoordonnees& C) { C.Adresse4 = AAdresse4; });
}

void TServiceResponsable::ModifierCodePostal(uint32_t ANumeroResponsable, const Chaine& ACodePostal) {
  ModifierContact(
      ANumeroResponsable, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierCodePostal(N, ACodePostal); },
      [&](TypeCoordonnees& C) { C.CodePostal = ACodePostal; });
}

void TServiceResponsable::ModifierVille(uint32_t ANumeroResponsable, uint32_t ANumeroVille) {
  ModifierContact(
      ANumeroResponsable, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierNumeroVille(N, ANumeroVille); },
      [&](TypeCoordonnees& C) { C.NumeroVille = ANumeroVille; });
}

void TServiceResponsable::ModifierPays(uint32_t ANumeroResponsable, uint32_t ANumeroPays) {
  ModifierContact(
      ANumeroResponsable, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierNumeroPays(N, ANumeroPays); },
      [&](TypeCoordonnees& C) { C.NumeroPays = ANumeroPays; });
}

void TServiceResponsable::ModifierEmail(uint32_t ANumeroResponsable, const Chaine& AEmail,
                                        bool ACorrDefautEmailAutorise) {
  DansTransaction([&] {
    TypeResponsable responsable = Lire(ANumeroResponsable);
    const IPtr<IServiceCoordonnees> coordonnees = Service<IServiceCoordonnees>();
    // An existing row always has its consent corrected; only a row made now
    // follows the caller's choice.
    if (BaseTrv().XiCoordonnees()->ArticleExiste(responsable.NumeroCoordonnees)) {
      coordonnees->ModifierEmail(responsable.NumeroCoordonnees, AEmail, true);
      return;
    }
    ModifierEmailDetenu(*BaseTrv().XiCoordonnees(), *coordonnees, responsable.NumeroCoordonnees, AEmail,
                        ACorrDefautEmailAutorise, [&] { Ecriture(Xi(), ANumeroResponsable, responsable); });
  });
}

void TServiceResponsable::ModifierTelephoneFixe(uint32_t ANumeroResponsable, const Chaine& ATelephoneFixe) {
  ModifierContact(
      ANumeroResponsable, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierTelephoneFixe(N, ATelephoneFixe); },
      [&](TypeCoordonnees& C) { C.TelephoneFixe = ATelephoneFixe; });
}

void TServiceResponsable::ModifierTelephonePortable(uint32_t ANumeroResponsable, const Chaine& ATelephonePortable) {
  ModifierContact(
      ANumeroResponsable,
      [&](IServiceCoordonnees& S, uint32_t N) {
        ModifierNumeroPortable(S, *BaseTrv().XiCoordonnees(), N, ATelephonePortable);
      },
      [&](TypeCoordonnees& C) { C.TelephonePortable.Numero = ATelephonePortable; });
}

void TServiceResponsable::ModifierIndicatif(uint32_t ANumeroResponsable, const Chaine& AAIndicatif) {
  ModifierContact(
      ANumeroResponsable,
      [&](IServiceCoordonnees& S, uint32_t N) {
        ModifierIndicatifPortable(S, *BaseTrv().XiCoordonnees(), N, AAIndicatif);
      },
      [&](TypeCoordonnees& C) { C.TelephonePortable.Indicatif = AAIndicatif; });
}

void TServiceResponsable::ModifierTelephoneBureau(uint32_t ANumeroResponsable, const Chaine& ATelephoneBureau) {
  ModifierContact(
      ANumeroResponsable,
      [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAutreTelephone(N, ATelephoneBureau); },
      [&](TypeCoordonnees& C) { C.AutreTelephone = ATelephoneBureau; });
}

void TServiceResponsable::ModifierAdressePrivee(uint32_t ANumeroResponsable, bool AAdressePrivee) {
  ModifierContact(
      ANumeroResponsable, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAdressePrivee(N, AAdressePrivee); },
      [&](TypeCoordonnees& C) { C.AdressePrivee = AAdressePrivee; });
}

void TServiceResponsable::ModifierAutorisationEmail(uint32_t ANumeroResponsable, bool AAutorisationEmail) {
  ModifierContact(
      ANumeroResponsable,
      [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierEmailAutorise(N, AAutorisationEmail); },
      [&](TypeCoordonnees& C) { C.EmailAutorise = AAutorisationEmail; });
}

void TServiceResponsable::ModifierAutorisationSMS(uint32_t ANumeroResponsable, bool AAutorisationSMS) {
  ModifierContact(
      ANumeroResponsable, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierSMSAutorise(N, AAutorisationSMS); },
      [&](TypeCoordonnees& C) { C.SMSAutorise = AAutorisationSMS; });
}

void TServiceResponsable::ModifierAutorisationCourrierPapier(uint32_t ANumeroResponsable,
                                                             bool AAutorisationCourrierPapier) {
  ModifierContact(
      ANumeroResponsable,
      [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierCourrierPapierAutorise(N, AAutorisationCourrierPapier); },
      [&](TypeCoordonnees& C) { C.CourrierPapierAutorise = AAutorisationCourrierPapier; });
}

IPtr<IResultat> TServiceResponsable::ModifierAutorisationCourrierPapierTableau(
    TOpenArray<uint32_t> ATableauResponsables, bool AAutorisationCourrierPapier, TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauResponsables, AOption,
      [&](uint32_t ANumero) { ModifierAutorisationCourrierPapier(ANumero, AAutorisationCourrierPapier); });
}

void TServiceResponsable::ModifierCoordonnees(uint32_t ANumeroResponsable, uint32_t ANumeroCoordonnees,
                                              bool AAvecSuppression) {
  VerifierArticleModifiable(&Xi(), ANumeroResponsable);
  TypeResponsable responsable = Lire(ANumeroResponsable);
  DansTransaction([&] {
    Service<IServiceCoordonnees>()->FaireSurChangement(responsable.NumeroCoordonnees, ANumeroCoordonnees,
                                                       AAvecSuppression);
    responsable.NumeroCoordonnees = ANumeroCoordonnees;
    Ecriture(Xi(), ANumeroResponsable, responsable);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Responsable_Operations.inc"
