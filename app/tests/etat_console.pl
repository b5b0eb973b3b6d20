#!/usr/bin/perl
# The server-state port of the administration console, as the console's page
# asks it: SOAP::Lite over LWP, which answers the console's Digest challenge
# (realm "JvSrvAdmin") with the administrator's login and password.
#
#   etat_console.pl <port> <login> <password>
#
# Writes one line per answer:
#   ETAT connecte=<0|1> actif=<0|1> base=<name> exclusif=<0|1>
#   SAISIES <n>
#   VERSION <n1>.<n2>.<n3>.<n4> <year>
# or "FAUTE <text>" / "HTTP <status>" for a call that fails; then "FIN".
use strict;
use warnings;
use SOAP::Lite;

$| = 1;
binmode STDOUT, ":encoding(UTF-8)";
my ($port, $login, $mot_de_passe) = @ARGV;
die "usage : etat_console.pl <port> <login> <mot de passe>\n" unless defined $mot_de_passe;
my $adresse = "http://127.0.0.1:$port/";

my $soap = SOAP::Lite->proxy($adresse, timeout => 30)->uri("urn:JvSvcAdminServeurHttp-PortEtatServeurHttp");
$soap->transport->credentials("127.0.0.1:$port", "JvSrvAdmin", $login, $mot_de_passe);
# Set by a failed call, which has written its line.
my $en_echec = 0;
$soap->on_fault(sub {
  my ($s, $reponse) = @_;
  $en_echec = 1;
  if (ref $reponse) {
    print "FAUTE ", $reponse->faultstring, "\n";
  } else {
    print "HTTP ", $s->transport->code, "\n";
  }
  return SOAP::SOM->new;
});

# SOAP::Lite reads "true"/"false" as they come: the line says 1 or 0.
sub booleen {
  my ($valeur) = @_;
  return "?" unless defined $valeur;
  return ($valeur eq "true" || $valeur eq "1") ? 1 : ($valeur eq "false" || $valeur eq "0") ? 0 : "?$valeur";
}

$en_echec = 0;
my $etat = $soap->GetInfosEtatServeurHttp();
if (!$en_echec && ref $etat->result eq 'HASH') {
  my $r = $etat->result;
  my $base = defined $r->{NomBaseChargee} ? $r->{NomBaseChargee} : "";
  print "ETAT connecte=", booleen($r->{ConnecteAuServeur}), " actif=", booleen($r->{Actif}), " base=", $base,
    " exclusif=", booleen($r->{ModeExclusif}), "\n";
} elsif (!$en_echec) {
  print "ETAT illisible\n";
}
$en_echec = 0;
my $saisies = $soap->GetNbrSaisiesEnAttente();
print "SAISIES ", (defined $saisies->result ? $saisies->result : "illisible"), "\n" unless $en_echec;
$en_echec = 0;
my $version = $soap->GetInfosVersion();
if (!$en_echec && ref $version->result eq 'HASH') {
  my $v = $version->result;
  print "VERSION ", join(".", map { defined $_ ? $_ : "?" } @$v{qw(NoVersion NoSousVersion NoRelease NoSousRelease)}),
    " ", (defined $v->{Millesime} ? $v->{Millesime} : ""), "\n";
} elsif (!$en_echec) {
  print "VERSION illisible\n";
}
print "FIN\n";
