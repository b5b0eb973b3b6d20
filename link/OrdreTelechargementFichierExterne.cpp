#include "link/OrdreTelechargementFichierExterne.h"

#include <climits>

#include "datacore/ComportementCS.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/Formatter.h"
#include "foundation/OutilsSerialisation.h"
#include "link/I_GestionnaireCacheFichiersExternes.h"
#include "link/RessourcesLien.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "shell/GestionnaireInterlocuteurs.h"

MK_DEFINIR_SERIALIZABLE(TOrdreTelechargementFichierExterne, TRequeteReseau)

namespace {

IBinaryFormatter* FormatterBinaire(IFormatter* AFormatter) {
  auto* binaire = dynamic_cast<IBinaryFormatter*>(AFormatter);
  if (binaire == nullptr) LeverTranstypageIncorrect();
  return binaire;
}

// The base of rank ARang in the list of open bases; nil when the rank holds
// none (the rank comes from the other side).
TNetBase* BaseDeRang(uint32_t ARang) {
  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  if (liste == nullptr || ARang > static_cast<uint32_t>(INT32_MAX) ||
      !liste->NetBaseAssignee(static_cast<int32_t>(ARang)))
    return nullptr;
  return liste->GetNetBase(static_cast<int32_t>(ARang), IPtr<IInstanciateurBase>());
}

}  // namespace

TOrdreTelechargementFichierExterne::TOrdreTelechargementFichierExterne(bool ALiberationAuto)
    : TRequeteReseau(ALiberationAuto), Donnees(std::make_unique<TFluxSerialisable>()) {}

TOrdreTelechargementFichierExterne::TOrdreTelechargementFichierExterne(IInterlocuteur* AInterlocuteur)
    : TRequeteReseau(AInterlocuteur), Donnees(std::make_unique<TFluxSerialisable>()) {}

TOrdreTelechargementFichierExterne::~TOrdreTelechargementFichierExterne() = default;

void TOrdreTelechargementFichierExterne::EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::EcrireRequete(AFormatter, AFormat);
  AFormatter->WriteCardinal(RangBase);
  AFormatter->WriteCardinal(NumeroFichierExterne);
  AFormatter->WriteString(GuidSession);
  AFormatter->WriteInt64(Position);
  AFormatter->WriteInt64(TailleDemandee);
}

void TOrdreTelechargementFichierExterne::LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::LireRequete(AFormatter, AFormat);
  ExigerLecture(AFormatter->ReadCardinal(RangBase));
  ExigerLecture(AFormatter->ReadCardinal(NumeroFichierExterne));
  ExigerLecture(AFormatter->ReadString(GuidSession));
  ExigerLecture(AFormatter->ReadInt64(Position));
  ExigerLecture(AFormatter->ReadInt64(TailleDemandee));
}

void TOrdreTelechargementFichierExterne::EcrireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::EcrireReponse(AFormatter, AFormat);
  AFormatter->WriteCardinal(RangBase);
  AFormatter->WriteCardinal(NumeroFichierExterne);
  AFormatter->WriteString(GuidSession);
  Donnees->SetPosition(0);
  FormatterBinaire(AFormatter)->WriteStream(Donnees.get());
  AFormatter->WriteCardinal(static_cast<uint32_t>(CompteRendu));
}

void TOrdreTelechargementFichierExterne::LireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::LireReponse(AFormatter, AFormat);
  ExigerLecture(AFormatter->ReadCardinal(RangBase));
  ExigerLecture(AFormatter->ReadCardinal(NumeroFichierExterne));
  ExigerLecture(AFormatter->ReadString(GuidSession));
  Donnees = std::make_unique<TFluxSerialisable>();
  ExigerLecture(FormatterBinaire(AFormatter)->ReadStream(Donnees.get()));
  Donnees->SetPosition(0);
  uint32_t compteRendu = 0;
  ExigerLecture(AFormatter->ReadCardinal(compteRendu));
  // The report comes from the other side: a value of no known report is
  // refused rather than read as one.
  if (compteRendu > CRFEX_ErreurSuppressionFichierPhysique)
    throw EReadError(Format(LoadResString(rsLienCompteRenduFichierExterneInconnu), {compteRendu}));
  CompteRendu = static_cast<TypeCompteRenduActionFichierExterne>(compteRendu);
}

void TOrdreTelechargementFichierExterne::Traiter(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  TNetBase* base = BaseDeRang(RangBase);
  if (base == nullptr) throw Exception(Format(LoadResString(rsLienRangBaseFichierExterneInconnu), {RangBase}));
  Donnees = std::make_unique<TFluxSerialisable>();
  IPtr<IFournisseurFichiersExternes> fournisseur = Supports<IFournisseurFichiersExternes>(base->CommeInterface());
  if (!fournisseur) return;
  fournisseur->FournirFichierExterne(ConnexionEmetteur(), NumeroFichierExterne, Position, TailleDemandee,
                                     Donnees.get(), CompteRendu);
}

void TOrdreTelechargementFichierExterne::TraiterReponse(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  TNetBase* base = BaseDeRang(RangBase);
  if (base == nullptr) throw Exception(Format(LoadResString(rsLienRangBaseFichierExterneInconnu), {RangBase}));
  IPtr<IGestionnaireCacheFichiersExternes> cache = Supports<IGestionnaireCacheFichiersExternes>(base->CommeInterface());
  if (!cache) return;
  Donnees->SetPosition(0);
  cache->ArriveeFlux(NumeroFichierExterne, GuidSession, CompteRendu, Donnees.get());
}

namespace OrdreTelechargementFichierExterne {

void Envoyer(TOrdreTelechargementFichierExterne& AOrdre) {
  IPtr<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs();
  IPtr<IInterlocuteur> interlocuteur;
  if (!gestionnaire ||
      !gestionnaire->GetInterlocuteur(TOrdreTelechargementFichierExterne::cGenreInterlocuteurServeur, interlocuteur) ||
      !interlocuteur)
    throw Exception(Format(LoadResString(rsLienAucunInterlocuteur),
                           {TOrdreTelechargementFichierExterne::cGenreInterlocuteurServeur}));
  AOrdre.SetInterlocuteur(interlocuteur.get());
  IPtr<IResultat> resultat;
  AOrdre.Envoyer(TComportementAsynchrone::Classe(), 0, resultat);
  if (resultat && resultat->EstErreur()) throw EResultat(resultat);
}

void DeclarerOrdreTelechargementFichierExterne() { TOrdreTelechargementFichierExterne::GetMetaInfoClasse(); }

}  // namespace OrdreTelechargementFichierExterne
