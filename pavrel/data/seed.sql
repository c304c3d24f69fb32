-- The administrator, without whom no manager could be registered. Setup gives the account its password.

INSERT INTO 管理员 VALUES ('admin', '管理员', '', 1, 1, '');
